#pragma once

// Registers the resources that AdShowManager makes its invokers from, each with one client under publisher number 0
// and the ad units of the configuration.
void RegisterAdSettings();
