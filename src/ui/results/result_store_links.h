#pragma once
// What the result screens ask of the roles and the song-level sale, in one place: the run's role-fragment
// milestones, the unclaimed fragments, the role records' icons and names, the role gallery's opening
// payload and whether the three song levels are owned. Each answer comes from the store side's data
// modules: the role gallery's for the roles; the song-level sale keeps no such record yet, so its answer is
// the neutral one (not all owned).

#include <string>

#include "ball/ball_manager.h"

namespace ResultStoreLinks {

// Who asks for the role gallery.
enum class Opener { ResultUI, OutOfTest, ResultReceiveRoleFrag };

void AddLevelFragNum(int level, int progress);
bool IsCanShowWhenBallTestOver();
// Role fragments the player may still claim on the result screen, and their clearing once claimed.
int CanReceivedRoleFragNum();
void ClearReceivedRoleFragNum();
// Dispatches CC_OPEN_SELECT_ROLE_PAGE for the gallery with who opens it and the ball it shows.
void AnnounceRolePage(Opener opener, BallManager::BallType ball);
// The role's sprite in the interface atlas and the language id of its name ("" and -1 when unknown).
std::string RoleIcon(BallManager::BallType ball);
int RoleTitle(BallManager::BallType ball);
bool OwnThreeSongLevels();

}  // namespace ResultStoreLinks
