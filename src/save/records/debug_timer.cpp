/*
 * Shows the benchmark seconds on the object's text mesh, so 3.456 reads "3.46 O"; without a mesh
 * only the logging call is made.
 */
#include "save/records/debug_timer.h"

#include <cstdio>

#include "engine/render/text_mesh.h"
#include "util/scene/benchmarking.h"

std::string DebugTimer::TimerText() {
  char text[32];
  std::snprintf(text, sizeof(text), "%.2f O", static_cast<double>(Benchmarking::GetSecondsTimed()));
  return text;
}

void DebugTimer::Start() {
  if (engine::TextMesh* mesh = GetComponent<engine::TextMesh>()) mesh->SetText(TimerText());
  Benchmarking::TryDebugSecondsTimed("Debug Scene Start");
}
