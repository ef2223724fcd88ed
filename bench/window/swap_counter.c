/* Counts the frames a program shows, from outside it: loaded with LD_PRELOAD, it stands in for SDL2's buffer
 * swap, hands each call on to SDL and writes the running count to the file named by SWAP_COUNT_FILE. The
 * peer comparison (peer_compare.sh) reads a program's frame rate from it without knowing anything of the
 * program. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

void SDL_GL_SwapWindow(void* window) {
  static void (*real)(void*) = NULL;
  static unsigned long frames = 0;
  static int out = -2;
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  if (real) real(window);
  ++frames;
  if (out == -2) {
    const char* path = getenv("SWAP_COUNT_FILE");
    out = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
  }
  if (out >= 0) {
    char line[32];
    const int n = snprintf(line, sizeof line, "%20lu\n", frames);
    if (n > 0) (void)!pwrite(out, line, (size_t)n, 0);
  }
}
