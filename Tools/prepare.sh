# Shared by ./play and ./run-tests: installs the Debian packages that are missing, and builds.

game_packages=(g++ cmake ninja-build ccache pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libbox2d-dev
    libopenal-dev libvorbis-dev libglm-dev libyaml-cpp-dev librsvg2-dev libcairo2-dev libxml2-dev libgtest-dev
    libgl1 libegl1 libgl1-mesa-dri)

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; make sure that the equivalents of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    [ -f build/build.ninja ] || cmake --preset default
    cmake --build build --target "$@"
}
