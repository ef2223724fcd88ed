# Shown progress for the long steps of the scripts (sourced, not run): a step's whole output goes to a log
# file, while the terminal gets one line that counts in place, or, when the output is not a terminal (CI, a
# pipe), a line each tenth of the way. What a failure printed is shown in full afterwards by the caller
# (tr_show_failures).

# tr_progress LABEL WHAT LOG KIND < output
#   LABEL  the script's name at the head of each line ("play", "test")
#   WHAT   what is counted ("building", "testing")
#   LOG    the file the whole output goes to
#   KIND   how the counts are read: ninja ("[3/998] ...") or ctest ("  3/2654 Test  #12: ...")
# Prints nothing when the step has nothing to count (a build with no work to do).
tr_progress() {
  local label=$1 what=$2 log=$3 kind=$4
  local tty=0 start=$SECONDS shown=-1 line done total percent left fd
  [ -t 1 ] && tty=1
  exec {fd}>"$log"
  while IFS= read -r line; do
    printf '%s\n' "$line" >&"$fd"
    case $kind in
      ninja) [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]] || continue ;;
      ctest) [[ $line =~ ^\ *([0-9]+)/([0-9]+)\ Test\ +# ]] || continue ;;
    esac
    done=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
    # The build's first step may be a re-check of the build files, counted apart from the build itself.
    [ "$total" -gt 0 ] && [ "$done" -gt 0 ] || continue
    percent=$((100 * done / total))
    left=""
    if [ "$done" -lt "$total" ] && [ $((SECONDS - start)) -ge 20 ]; then
      left=", about $(tr_duration $(((SECONDS - start) * (total - done) / done))) left"
    fi
    if [ $tty = 1 ]; then
      printf '\r%s: %s %3d%% (%d of %d)%s\033[K' "$label" "$what" "$percent" "$done" "$total" "$left"
      shown=$percent
    elif [ $((percent / 10)) -gt "$shown" ]; then
      shown=$((percent / 10))
      printf '%s: %s %3d%% (%d of %d)%s\n' "$label" "$what" "$percent" "$done" "$total" "$left"
    fi
  done
  exec {fd}>&-
  if [ $tty = 1 ] && [ "$shown" -ge 0 ]; then printf '\r\033[K'; fi
  return 0
}

# tr_duration SECONDS: "45 s", "3 min", "1 h 5 min".
tr_duration() {
  local s=$1
  if [ "$s" -lt 60 ]; then
    echo "$s s"
  elif [ "$s" -lt 3600 ]; then
    echo "$(((s + 30) / 60)) min"
  else
    echo "$((s / 3600)) h $(((s % 3600 + 30) / 60)) min"
  fi
}

# tr_show_failures KIND LOG: what a failed step printed, its counting lines left out: for a build every
# compiler message in full, for the tests each failed test's whole output and the closing list.
tr_show_failures() {
  local kind=$1 log=$2
  case $kind in
    ninja) grep -v -E '^\[[0-9]+/[0-9]+\] ' "$log" || true ;;
    ctest) grep -v -E '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$log" || true ;;
  esac
}
