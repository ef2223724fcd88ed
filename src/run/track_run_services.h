#pragma once
// The run's side of the trigger tiles' and the tile animations' door to it (track/track_run_services.h).

// Installs the run controller, the run camera and the touch input as the track's TrackRunServices; the run
// calls it when it sets a run up.
void InstallTrackRunServices();
