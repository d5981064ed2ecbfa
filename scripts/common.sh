# Shared by the scripts of this folder, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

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

# Installs those of the given Debian packages that are missing. A user who cannot install them is
# told at once of every package that this script and the others need, not only of these.
need_packages() {
  local missing everything as_root=()
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]} > 0)) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      mapfile -t everything < <(missing_packages "$@" "${build_packages[@]}" "${test_packages[@]}")
      fail "needs ${missing[*]}; install these as root, with what the other scripts need:" \
        "apt-get install --no-install-recommends ${everything[*]}"
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2

# build PRESET [TARGET...]: installs what building needs, configures and builds. A build with
# nothing to do says nothing.
build() {
  local preset=$1
  shift
  need_packages "${build_packages[@]}"
  (
    cd "$root"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"} |
      awk '!/Re-checking globbed directories\.\.\.$/ && $0 != "ninja: no work to do." {
        print
        fflush()
      }'
  )
} >&2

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
