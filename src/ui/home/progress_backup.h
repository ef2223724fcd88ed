#pragma once
// What the progress-restore dialog asks of the backup service, which stands above the screens: the backup
// exchange with the player waiting, and the address of the feedback page. The shell installs the service's
// side at start-up; without it the restore does nothing and the feedback page has no address.
//
// Main thread only.

#include <string>

class ProgressBackup {
 public:
  virtual ~ProgressBackup() = default;

  // Runs the backup exchange; its result dialogs close the busy indicator.
  virtual void Restore() = 0;
  // The feedback page's address.
  virtual std::string FeedbackPage() = 0;

  // Installs the service's side (null removes it) and answers the one it replaces.
  static ProgressBackup* Install(ProgressBackup* backup) {
    ProgressBackup* previous = s_current;
    s_current = backup;
    return previous;
  }
  static ProgressBackup* Current() { return s_current; }

 private:
  static inline ProgressBackup* s_current = nullptr;
};
