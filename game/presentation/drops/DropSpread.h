#pragma once
// How the drops of one burst fan out: drop i of n gets the factor i / (n - 1), which picks its
// heading about the vertical, its upward tilt and how far back it starts.
namespace Plenko::Effects {

// Evenly spaced from 0 to 1 over the burst. A burst of one drop has no spread to share out; its
// drop takes the factor 0 (heading -179°, flattest tilt) instead of dividing by zero.
float SpreadFactor(int index, int count);

struct DropAim {
    float heading;  // degrees about the world vertical
    float tilt;     // degrees about the drop's own right axis
    float back;     // distance moved back along the drop's forward axis
};

// The aim of a drop with spread factor r (clamped to [0, 1]).
DropAim AimForSpread(float r);

}  // namespace Plenko::Effects
