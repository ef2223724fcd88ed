#pragma once
// EEAChecker: whether the player's ad consent has to be asked, by the region the public ad-service
// configuration endpoint ("eeaCheck" of the server settings, path "/getconfig/pubvendors") sees the request
// come from. Its reply carries `is_request_in_eea_or_unknown": <true|false>`.
//
// The question goes out at most once per process, through the HTTP front (key kRequestKey) with the front's
// connect and stall time-outs, and never blocks a frame. Until an answer has arrived, and whenever none can
// be had (offline, a failed or timed-out request, a reply without the marker), the answer is "inside the EEA
// or unknown" (true): consent is only ever skipped on a clear "false". An offline question sends nothing and
// leaves the one request for a later question while online.

#include <optional>
#include <string>
#include <string_view>

class EEAChecker {
 public:
  static constexpr const char* kSettingName = "eeaCheck";
  static constexpr const char* kPath = "/getconfig/pubvendors";
  static constexpr const char* kMarker = "is_request_in_eea_or_unknown\":";
  static constexpr int kRequestKey = -3;

  // The endpoint's address: the setting's host with kPath; an override set here (tests) wins.
  static std::string ServerURL();
  static inline std::string s_urlOverride;

  // The answer that has arrived, empty until then.
  static inline std::optional<bool> isApplicable;

  // Whether consent must be asked: the arrived answer, else true. The first call while online starts the
  // request.
  static bool IsGDPRApplicable();
  // Starts the one request of the process unless it ran or runs, or the device is offline.
  static void Ask();
  // Whether the request of this process has been sent.
  static bool Asked() { return s_asked; }

  // The answer a reply's text gives: false only when the marker is followed (after white space) by "false".
  static bool ReadReply(std::string_view text);

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

 private:
  static inline bool s_asked = false;
  static inline int s_generation = 0;
};
