#pragma once
// The run's side of the trigger tiles' and the tile animations' door to it (track/track_run_services.h).

// Fills every entry of TrackRunServices from the run camera and the touch input; the run calls it when it
// sets a run up.
void InstallTrackRunServices();
