# Sourced by ./play, ./check and CI: gets a checkout from a bare Debian 12 to a finished build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_of GROUP...: the names under those headings of packages.txt.
packages_of() {
    awk -v groups=" $* " '
        /^\[/ { gsub(/[][]/, ""); wanted = index(groups, " " $0 " "); next }
        wanted && /^[a-z]/' "$root/packages.txt"
}

# install_packages GROUP...: installs those that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see packages.txt for what must be installed." >&2
        return
    fi
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: builds into build/PRESET.
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$1" --target "${2:-all}" >&2
)

# run_tests PRESET [CTEST OPTION...]
run_tests() (
    cd "$root"
    ctest --parallel "$(nproc)" --preset "$@"
)
