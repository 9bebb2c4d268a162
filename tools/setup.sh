# shellcheck shell=bash
# What ./play, ./test and CI share: installing packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages of the named sections of packages.txt.
packages_for() {
  awk -v wanted=" $* " '
    /^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
    on && /^[a-z0-9]/' "$root/packages.txt"
}

# Installs whatever the named sections list and this machine lacks.
install_packages() {
  local wanted missing as_root=()
  mapfile -t wanted < <(packages_for "$@")
  if ! command -v apt-get >/dev/null; then
    [[ -f $root/build/build.ninja ]] ||
      echo "There is no apt here. If the build fails, install your system's versions of: ${wanted[*]}" >&2
    return
  fi

  mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Please run as root: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# parallel_jobs [OPTION...]: how many jobs to build and test with: the number of the last -j N or
# --parallel N among ctest's options, else CMAKE_BUILD_PARALLEL_LEVEL, else one for each processor.
parallel_jobs() {
  local jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
  while (($#)); do
    case $1 in
      -j | --parallel) if [[ ${2-} =~ ^[0-9]+$ ]]; then jobs=$2; shift; fi ;;
      -j[0-9]*) jobs=${1#-j} ;;
      --parallel=*) jobs=${1#*=} ;;
    esac
    shift
  done
  echo "$jobs"
}

# configure FOLDER [-DNAME=VALUE...]: runs CMake, unless the folder already has those settings.
configure() {
  local folder=$root/$1 setting stale=
  shift
  [[ -f $folder/build.ninja ]] || stale=yes
  for setting in "$@"; do
    setting=${setting#-D}
    grep -qsx "${setting%%=*}:[A-Z]*=${setting#*=}" "$folder/CMakeCache.txt" || stale=yes
  done
  [[ -z $stale ]] || cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
}
