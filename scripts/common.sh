# Shared by the scripts: where the tree is, which Debian packages each preset needs, and building it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

starts_32_bit_programs() { /usr/lib/wine/wine --version &>/dev/null; }

packages_for() {
    local wine='wine wine64 fonts-wine xvfb xauth'
    echo cmake ninja-build ccache g++ googletest libstb-dev libcli11-dev
    case $1 in
        fuzz) echo clang-16 libclang-rt-16-dev llvm-16 ;;
        win32) echo g++-mingw-w64-i686-posix "$wine" wine32:i386 qemu-user ;;
        win64) echo g++-mingw-w64-x86-64-posix "$wine" ;;
    esac
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named packages that are not there yet.
install_packages() {
    local package missing=()
    for package in $(printf '%s\n' "$@" | sort -u); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the Debian packages ${missing[*]}"
    if [[ ${missing[*]} == *:i386* ]]; then as_root dpkg --add-architecture i386; fi
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: shows the tools' output only when they fail.
build() {
    local preset=$1 log=$root/build/$1.log
    shift
    mkdir -p "$root/build"
    echo "Building $preset"
    if ! { cmake -S "$root" --preset "$preset" && ninja -C "$root/build/$preset" -k 0 "$@"; } &>"$log"; then
        grep -v '^\[[0-9]*/[0-9]*\]' "$log"
        return 1
    fi
}
