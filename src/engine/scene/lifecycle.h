#pragma once
// The order of the lifecycle calls a component receives. This header is the reference; the calls
// themselves are the virtual hooks of engine::Component.
//
// At once, inside the call that causes them:
//   GameObject::Create / a template's instantiation / AddComponent on an active object / SetActive(true):
//     Awake (once in a component's life, the first time its object is active in the hierarchy; also for
//     a disabled component), then OnEnable (when the component is enabled), component by component in
//     the order they were added, objects depth first in child order.
//   SetEnabled(true) on a component of an active object: OnEnable (Awake first if it never ran).
//   SetEnabled(false), SetActive(false), and destruction: OnDisable for components that had OnEnable.
//     Deactivating an object also stops every routine hosted by components of the objects that become
//     inactive.
//   Destruction (at the end of the frame, or at once with DestroyImmediate): OnDisable, then OnDestroy
//     (for components that had Awake), children before their parent; the routines of the destroyed
//     components end; handles read as gone once it returns.
//
// Each frame, in this order (engine/app/frame_loop.h):
//   1. Time::BeginFrame (frame time, frame count) and the frame's input (engine/input/input.h), then the
//      application events the input carried, then the EarlyUpdate engine systems (engine/app/frame_systems.h).
//   2. Start for every enabled component of an active object that has not started yet, in the order they
//      were enabled. Components enabled during this pass start in the same pass. Start therefore comes
//      after Awake and OnEnable and before the component's first FixedUpdate or Update, never inside the
//      call that created it.
//   3. FixedUpdate, zero or more times: once per fixed step (Time::FixedDeltaTime) of game time due.
//   4. Update.
//   5. Routines waiting for the next frame, for game or real seconds, or on a condition resume.
//   6. LateUpdate.
//   7. Drawing: the BeforeDrawing engine systems, the backend draws, then OnGui.
//   8. Routines waiting for the end of the frame resume.
//   9. End of frame: objects and components given to Destroy are destroyed (see above), then a scene load
//      asked for during the frame is carried out, then the AfterFrame engine systems run.
//   Steps 3, 4, 6 and 7 call enabled components of active objects in the order they were enabled; a
//   component enabled during a step is called from the next step on (from the next frame when it has not
//   started yet); one disabled during a step is not called again in it.
//
// Application events, between frames, to every enabled component of an active object:
//   OnApplicationPause(paused), OnApplicationFocus(focused), and OnApplicationQuit once when the frame
//   loop ends (before the scene is torn down with OnDisable and OnDestroy).
