#pragma once
// What a wall across the track plays as the ball comes near and goes through: the checkpoint walls of the
// run's checkpoints and the fragment and tower walls share one wall model, so they share these two
// routines. The approach rewinds the wall's two line tweens ("line (1)", "line (2)") and plays them
// forward; the pass moves the wall's after-effect ("tx_chenkpoint_after") onto the ball's column, plays its
// sparks ("lizi") and, while sounds are on in a started run, its sound ("sound"). A part the wall lacks is
// passed over.

namespace engine {
class GameObject;
}

namespace checkpoint_wall {

// Rewinds the wall's two line tweens, and plays them forward when asked.
void RewindLines(engine::GameObject* wall, bool play);
// The pass effect; runStarted says whether the run has started, as its caller knows it.
void PlayPass(engine::GameObject* wall, bool runStarted);

}  // namespace checkpoint_wall
