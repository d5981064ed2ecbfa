# Shared by the scripts of this folder, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the given Debian packages that are missing.
need_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed" ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null ||
      fail "needs ${missing[*]}; install them as root: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2

# build PRESET [TARGET...]: installs what building needs, configures and builds.
build() {
  local preset=$1
  shift
  need_packages g++ make cmake ninja-build pkg-config libsqlite3-dev libcairo2-dev libsdl2-dev \
    libtomlplusplus-dev libcli11-dev libbenchmark-dev fonts-dejavu-core
  (
    cd "$root"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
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
