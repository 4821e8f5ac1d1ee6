#pragma once

// "Title": the way to every other screen, with the help and the quit dialog.
void BuildTitleScene();
