#pragma once

// "PlayConfig": the settings, on the way from the title to a game.
void BuildSettingsScene();
