#pragma once

void BuildTitleScene();
