# Shared by the scripts of this folder, which source it.

# A pipeline fails when any of its commands does, so that a filter cannot hide a failed build.
set -o pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# What building needs, and what the tests need beside it.
build_packages=(g++ make cmake ninja-build pkg-config libsqlite3-dev libcairo2-dev libsdl2-dev
  libtomlplusplus-dev libcli11-dev libbenchmark-dev fonts-dejavu-core)
test_packages=(libgtest-dev libgmock-dev xvfb xdotool)

# Prints those of the given Debian packages that are not installed, each once.
missing_packages() {
  local package
  declare -A seen=()
  for package in "$@"; do
    [[ -z ${seen[$package]:-} ]] || continue
    seen[$package]=1
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed" ]] ||
      echo "$package"
  done
}

# Brings the package lists up to date and installs the packages named after it. The hint to a user
# who cannot install is this same command, so it works as it stands.
install_command='apt-get update && apt-get install -y --no-install-recommends'

# logged LOG WHAT COMMAND...: says in one line what is being done, and keeps the command's output in
# the log, which is shown when the command fails.
logged() {
  local log=$1 what=$2
  shift 2
  echo "$what"
  mkdir -p "$(dirname "$log")"
  "$@" >"$log" 2>&1 || {
    cat "$log"
    fail "${what,} failed; its output is above and in ${log#"$root"/}"
  }
}

# Installs those of the given Debian packages that are missing. A user who cannot install them is
# told at once of every package that this script and the others need, not only of these.
need_packages() {
  local missing everything as_root=()
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]} > 0)) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      mapfile -t everything < <(missing_packages "$@" "${build_packages[@]}" "${test_packages[@]}")
      fail "needs ${missing[*]}; install these as root, with what the other scripts need:"$'\n'"  $install_command" \
        "${everything[*]}"
    fi
    as_root=(sudo)
  fi
  logged "$root/build/install.log" "Installing ${missing[*]}" \
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive sh -c "$install_command \"\$@\"" sh \
    "${missing[@]}"
} >&2

# build PRESET [TARGET...]: installs what building needs, configures and builds. A build with
# nothing to do says nothing. On a terminal ninja keeps its progress on one line that it rewrites,
# which it does only while it writes to the terminal itself; so there the globbed directories are
# checked first, and ninja is asked by a dry run whether there is anything else to build.
build() {
  local preset=$1
  shift
  need_packages "${build_packages[@]}"
  (
    cd "$root"
    [[ -f build/$preset/build.ninja ]] ||
      logged "build/$preset/configure.log" "Configuring build/$preset" cmake --preset "$preset"
    if [[ -t 1 ]]; then
      quiet_build "$preset" build.ninja
      local plan
      plan=$(ninja_as_checked "$preset" -n "$@" 2>&1) || plan=
      [[ $plan != "ninja: no work to do." ]] || exit 0
      ninja_as_checked "$preset" ${CMAKE_BUILD_PARALLEL_LEVEL:+-j "$CMAKE_BUILD_PARALLEL_LEVEL"} "$@"
    else
      quiet_build "$preset" "$@"
    fi
  )
} >&2

# quiet_build PRESET [TARGET...]: builds, and leaves out the lines that ninja writes when it has
# nothing to do.
quiet_build() {
  local preset=$1
  shift
  cmake --build --preset "$preset" ${1:+--target "$@"} |
    awk '!/Re-checking globbed directories\.\.\.$/ && $0 != "ninja: no work to do." {
      print
      fflush()
    }'
}

# ninja_as_checked PRESET ARGS...: runs ninja on the build without checking its globbed directories
# again, which ninja does before anything else and would count as work. It reads a manifest that
# only includes the build's own, and so is no output of the check.
ninja_as_checked() (
  local preset=$1
  shift
  cd "build/$preset" && ninja -f /dev/stdin "$@" <<<'include build.ninja'
)

# Every C++ file of the project, one a line, relative to its root.
cpp_files() {
  (cd "$root" && find basis bench docs host platform tests Z6Hi -name '*.cpp' -o -name '*.h' | sort)
}

# The names of Z6Hi/exports.txt, sorted.
listed_exports() {
  grep '^[A-Za-z]' "$root/Z6Hi/exports.txt" | sort
}

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}
