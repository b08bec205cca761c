#pragma once
// The page's events for the game: touches and the mouse on the canvas as the primary pointer,
// the tab hidden or shown, the window resized.
namespace app {

class WebGame;

void ListenToPage(WebGame& game);

}  // namespace app
