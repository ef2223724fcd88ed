#pragma once
// The run's side of the trigger tiles' and the tile animations' door to it (track/track_run_services.h).

class TrackRunServices;

// The run controller, the run camera and the touch input as the track's TrackRunServices; the shell's
// wiring (ConnectRunSides) installs it.
const TrackRunServices& RunSideForTrack();
