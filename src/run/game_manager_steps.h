#pragma once
// What the run controller's steps share: its set-up (game_manager_setup.cpp), its frame
// (game_manager_frame.cpp) and its death and revive (game_manager_revive.cpp). Nothing outside them
// includes it.

#include <optional>

#include "app/core/local_message_type.h"
#include "engine/math/types.h"

class PropManager;

namespace game_manager_steps {

// The ball's props.
PropManager& Props();

// The run's gems and crowns when the ball reached its last checkpoint, and when the revive-in-place
// snapshot was last taken: a revive resumes the count from there (the pickups after it come back on the
// rebuilt track, so they are counted once).
inline int GemsAtCheckpoint = 0;
inline int CrownsAtCheckpoint = 0;
inline int GemsAtInSitu = 0;
inline int CrownsAtInSitu = 0;

// The post-effects of the theme being generated, each on only above the lowest device tier; the tiles' flags
// say which of them is on.
void SwitchPostEffects();

// ---- What a new run and a revived run build alike ----

// Where a revive restarts, from the checkpoint's snapshot or the in-place one.
struct RestartPoint {
  engine::Vector3 position;
  int row = 0;
  float time = 0.0f;
  float progress = 0.0f;
  float startingDistance = 0.0f;
  int themeIndex = 0;
};

// The pending revive's restart point: the checkpoint's snapshot for a checkpoint revive, the in-place one
// for an in-place revive; nothing for a new run or a revive without its snapshot.
std::optional<RestartPoint> PendingRestart();
// The run's progress on the HUD, as a whole percent and as a fraction.
void ShowProgress(float progress);
// The level's collectibles, the event that says which start this is, and the server's switches.
void AnnounceTheBuild(LocalMessageType started);
// The level's segments, from its first row or from a revive's.
void LoadTheSegments(bool fromRow, int row);
// The input deaf until the first screens, the HUD hidden (or built, at a set-up that does not reuse the
// scene), the main UI off and the camera at the start, on the portal or not.
void ReadyInputHudAndCamera(bool buildHud, bool fromPortal);
// The bursts on the ball, the video sharing, the flight overlay shown clear, and the run's clock at 0.
void ReadyEffectsAndClock();
// No end of the run pending, no reuse of the scene asked for, and the developer's start offset.
void ClearTheRunsEnd();
// The first screens of a run, half a second after its set-up: the input listens, the lives screen when the
// player has none (the run waits), the level counted as entered, else the main screen. Answers whether the
// player is out of lives.
bool OpenFirstScreens();

}  // namespace game_manager_steps
