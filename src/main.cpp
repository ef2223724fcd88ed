// Tile Runner: picks a backend from the command line and starts the game.
#include <cstdio>

int main(int argc, char** argv) {
  std::printf("tilerunner: starting\n");
  return 0;
}
