# Shared by scripts/run and scripts/test: install what is missing, nothing else.
# shellcheck shell=bash

HOTZONIA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Debian 12 / Ubuntu packages the build, the tests and the program need.
HOTZONIA_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins qt6-webengine-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    xvfb xauth xdotool fonts-dejavu-core
    libbenchmark-dev clang clang-format clang-tidy libclang-rt-14-dev
    desktop-file-utils appstream shared-mime-info dpkg-dev file
    nodejs openjdk-17-jre-headless
)

hotzonia_missing_packages() {
    local Package
    for Package in "${HOTZONIA_PACKAGES[@]}"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$Package" 2>/dev/null | grep -qx installed ||
            echo "$Package"
    done
}

hotzonia_install_dependencies() {
    local Missing
    mapfile -t Missing < <(hotzonia_missing_packages)
    ((${#Missing[@]} == 0)) && return 0

    local Sudo=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "Missing packages (${Missing[*]}) and no sudo to install them." >&2
            return 1
        }
        Sudo=(sudo)
    fi
    echo "Installing: ${Missing[*]}"
    "${Sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${Sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${Missing[@]}"
}

# The Nu Html Checker the tests run over the pages the program writes: an npm package
# (tests/validator), installed as its lock file pins it.
hotzonia_install_validator() {
    local Folder="$HOTZONIA_ROOT/tests/validator"
    [[ -f $Folder/node_modules/vnu-jar/build/dist/vnu.jar ]] && return 0
    if ! command -v npm >/dev/null; then
        local Sudo=()
        ((EUID != 0)) && Sudo=(sudo)
        "${Sudo[@]}" apt-get update -q
        DEBIAN_FRONTEND=noninteractive "${Sudo[@]}" apt-get install -y -q --no-install-recommends npm
    fi
    npm ci --prefix "$Folder" --no-audit --no-fund
}

# cmake_configure BUILD_DIR [cmake options...]: configures once, re-runs only when asked.
hotzonia_configure() {
    local BuildDir=$1
    shift
    cmake -S "$HOTZONIA_ROOT" -B "$BuildDir" -G Ninja "$@"
}
