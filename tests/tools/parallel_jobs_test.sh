#!/usr/bin/env bash
# ./test and .ci/run with stand-ins for the build tools, which note how many jobs each step was given.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
for tool in bash awk dirname grep nproc xargs; do ln -s "$(command -v "$tool")" "$tools/"; done
for tool in cmake ctest git clang-format; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/log"\n' "$tool" "$tools" >"$tools/$tool"
  chmod +x "$tools/$tool"
done
unset CMAKE_BUILD_PARALLEL_LEVEL
all=$(nproc)
failed=0

# expect JOBS SCRIPT [OPTION...]: the script builds and tests, and every build and every ctest runs JOBS jobs.
expect() {
  local wanted=$1 script=$2 steps
  shift 2
  rm -f "$tools/log"
  PATH=$tools "$root/$script" "$@" 2>/dev/null
  steps=$(grep -E '^(cmake --build|ctest) ' "$tools/log")
  if grep -q '^ctest' <<<"$steps" && grep -q '^cmake' <<<"$steps" &&
    ! grep -qv -- " --parallel $wanted\( \|$\)" <<<"$steps"; then return; fi
  echo "With CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL-}, $script $* was meant to run $wanted jobs:"
  echo "$steps"
  failed=1
}

expect "$all" test
expect 3 test -j 3
expect 3 test -j3 -R Drawing
expect 3 test --output-on-failure --parallel 3
expect 3 test --parallel=3
expect 4 test -j 2 -j 4
expect "$all" test -j
CMAKE_BUILD_PARALLEL_LEVEL=5 expect 5 test
CMAKE_BUILD_PARALLEL_LEVEL=5 expect 3 test -j 3
CMAKE_BUILD_PARALLEL_LEVEL=5 expect 5 .ci/run
exit "$failed"
