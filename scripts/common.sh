# Shared by the scripts of this folder: source it, don't run it.
# It stops the script at the first error and moves to the project's root.
# shellcheck shell=bash

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# For what is slow to build, and the same in every checkout.
# shellcheck disable=SC2034 # used by the Windows scripts
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ostrane

# In a cross-build, Qt's own tools (moc, rcc) must run on this machine, so they are Debian's.
# shellcheck disable=SC2034 # used by the Windows scripts
host_qt=(-DQT_HOST_PATH=/usr "-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(uname -m)-linux-gnu/cmake")

die() {
  echo "$*" >&2
  exit 1
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
need() {
  local package missing=()
  for package; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "Installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}

need_build_tools() {
  need g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins fonts-wqy-microhei
}

need_test_tools() {
  need_build_tools
  need libgtest-dev libgmock-dev locales xvfb xauth openbox xdotool xclip
}

# Prints what a command says only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || die "$output"
}

# configure PRESET [CMAKE_OPTION...]: prepares build/PRESET. In CI a warning is an error.
configure() {
  quietly cmake --preset "$@" "-DCMAKE_COMPILE_WARNING_AS_ERROR=${CI:-OFF}"
}

# build PRESET [CMAKE_OPTION...]
build() {
  configure "$@"
  cmake --build "build/$1"
}

# run_tests PRESET [CTEST_OPTION...]
run_tests() {
  ctest --test-dir "build/$1" --output-on-failure --no-tests=error --timeout 600 \
    --parallel "$(nproc)" "${@:2}"
}
