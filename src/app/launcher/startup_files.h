#pragma once
// The files the game cannot start without: the widget shader and the five tables the start-up reads (the
// boot scene is checked where it is loaded). A missing or damaged one ends the program with a message
// naming it and a non-zero exit code (engine::Application::FailStart), in the window and headless alike,
// instead of a blank screen or an empty menu.

class StartupFiles {
 public:
  // Reads each with the game's own reader; on the first that fails, ends the start and answers false.
  static bool Check();
};
