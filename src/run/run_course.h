#pragma once
// RunCourse: the run's one door to the course events beside the ball (the finish walls and the run's
// progress, the checkpoint snapshots). The router and the frame loop ask through it, so what they need of
// the course is read in one place.

class RunCourse {
 public:
  struct Snapshots {
    bool hasCheckpoint = false;
    float checkpointProgress = 0.0f;  // the progress fraction when the checkpoint was reached
    bool hasInSitu = false;
  };

  // Saves the run's progress records (isProgress: a death or a finish wall, rather than the router).
  static void SaveProgress(bool isProgress);
  // The run's progress in whole per cent.
  static int ProgressPercentage();
  // The checkpoint controller's snapshots.
  static Snapshots CurrentSnapshots();
};
