#pragma once
// What the page and the game tell each other outside the canvas: the first-frame flag, the event
// trace and the frame costs a page test reads, the status line, the address's test flags.
#include <string>

namespace app {

// Sets window.duvevidiFirstFrame to the milliseconds since navigation and hides the status line.
void MarkFirstFrame();
// Shows a message in the page's status line (the game could not start).
void ShowStatus(const std::string& message);
// Shows a message in the status line over the game for some seconds; taps still reach the game.
void ShowNotice(const std::string& message);
// The game's event trace (states opened, level results...) goes to window.duvevidiTrace as
// objects, for page tests and for a look from the developer tools.
void TraceToPage();
// How many levels the address asks the bot to play: 0 without `?autoplay`, 1 for a bare
// `?autoplay`, N for `?autoplay=N`; a value that is no whole number from 1 is warned of and
// taken as 1.
int AutoplayLevelsAsked();
// The frame time of the screen the address asks the page to play as, with `?refresh=N` (N from
// 30 to 240 frames a second): 1/N s. 0 without it. A value out of range is warned of and ignored.
float FrameTimeAsked();
// Milliseconds one animation frame of the game took (its steps and its GL calls, not the bot's
// turns between the steps), appended to window.duvevidiFrameCosts when the page keeps that array.
void ReportFrameCost(double milliseconds);

}  // namespace app
