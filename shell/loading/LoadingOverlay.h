#pragma once

class LoadingSceneMgr;

// Builds the loading overlay on the loading manager's object (which carries the overlay canvas)
// and sets the manager's fields to it: the overlay root, look 1 (logo, progress bar and
// percentage, active at launch) and look 2 (hopping dots, inactive at launch).
void BuildLoadingOverlay(LoadingSceneMgr& manager);
