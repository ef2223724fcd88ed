#pragma once
// The ball subsystem's sides of the doors the layers below it ask it through. Each stands for the whole
// process and answers from the run's current ball, pool or walls; the shell's wiring (app/run_connection.cpp)
// installs them at start-up.

class BoardFinish;
class CourseServices;
class CrownLottery;

// What the tile rules ask of the ball (track/course_services.h): the run's ball, its snow mode and shock
// wave, the bursts, the progress and the reversed steering the revive keeps (ball_track_hooks.cpp).
const CourseServices& BallSideForCourse();
// The finish wall the board shows where it reaches the world's length (finish_manager.cpp).
const BoardFinish& FinishSideForBoard();
// The run's crown pool as the track draws from it (crown_random.cpp).
const CrownLottery& CrownPoolForTrack();
