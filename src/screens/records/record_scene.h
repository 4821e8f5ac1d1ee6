#pragma once

// The statistics: results by level, the ability radar and the last ten days, on three sliding pages.
void BuildRecordScene();
