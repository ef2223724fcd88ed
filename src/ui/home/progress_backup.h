#pragma once
// What the progress-restore dialog asks of the backup service, which stands above the screens: the backup
// exchange with the player waiting, and the address of the feedback page. The shell installs the service's
// side at start-up; without it the restore does nothing and the feedback page has no address.
//
// Main thread only.

#include <string>

#include "app/core/seam.h"

class ProgressBackup : public Seam<ProgressBackup> {
 public:
  virtual ~ProgressBackup() = default;

  // Runs the backup exchange; its result dialogs close the busy indicator.
  virtual void Restore() const {}
  // The feedback page's address.
  virtual std::string FeedbackPage() const { return {}; }
};
