#pragma once
// The page's canvas (#canvas): its WebGL2 context, and its drawing buffer kept at the size the
// page lays it out at (a portrait column filling a phone's screen) times the pixel ratio.
namespace app {

struct CanvasSize {
    double cssWidth = 1, cssHeight = 1;  // as laid out, in CSS pixels
    int pixelWidth = 1, pixelHeight = 1;  // the drawing buffer
};

// Makes a WebGL2 context on the canvas and makes it current; false (logged) when the browser
// gives none.
bool CreateWebGl2Context();
// Sizes the drawing buffer to the canvas's layout and returns both.
CanvasSize FitCanvas();

}  // namespace app
