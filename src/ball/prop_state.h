#pragma once
// The states a passive prop of the run goes through, as the prop manager reports them to the skin.

enum class PropState : int {
  Reste = 0,
  Using = 1,
  TriggerEnter = 2,
  TriggerStay = 3,
  TriggerExit = 4,
};
