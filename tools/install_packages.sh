#!/bin/sh
# install_packages.sh SET...: installs the Debian packages of each SET that are missing, through
# apt-get (with sudo when not root). The sets:
#   demo  building and running the program and its demo ROM set
#   test  what the tests add: GoogleTest, zlib (reading PNG files back), a private X server with
#         a window manager, csmith with its headers, the m68k C library headers and 32-bit x86
#         support for the differential tests' host copies (not gcc-multilib, which conflicts
#         with gcc-m68k-linux-gnu and would remove it)
#   fuzz  clang with its libFuzzer runtime
# Packages named after one compiler version follow the compiler that is installed, so they are
# looked up after the compilers themselves.
set -e

fixed_packages()
{
    case $1 in
    demo) echo cmake make g++ pkg-config libsdl2-dev libz80ex-dev libdw-dev \
               binutils-m68k-linux-gnu gcc-m68k-linux-gnu z80asm ffmpeg ;;
    test) echo libgtest-dev zlib1g-dev xvfb xauth openbox libx11-dev libxtst-dev elfutils \
               csmith libcsmith-dev libc6-dev-m68k-cross libc6-dev-i386 ;;
    fuzz) echo clang ;;
    *) echo "install_packages.sh: unknown set '$1' (demo, test, fuzz)" >&2; exit 2 ;;
    esac
}

# The major version of an installed compiler.
compiler_major()
{
    if ! command -v "$1" >/dev/null; then
        echo "install_packages.sh: $1 is not installed (the demo set installs gcc, the fuzz set clang)" >&2
        exit 2
    fi
    "$1" -dumpversion | cut -d. -f1
}

versioned_packages()
{
    case $1 in
    test) major=$(compiler_major gcc) && echo "lib32gcc-$major-dev" ;;
    fuzz) major=$(compiler_major clang) && echo "libclang-rt-$major-dev" ;;
    esac
}

sudo=
[ "$(id -u)" = 0 ] || sudo=sudo
updated=

install_missing()
{
    missing=
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
    done
    [ -n "$missing" ] || return 0
    echo "installing:$missing"
    if [ -z "$updated" ]; then
        $sudo apt-get update -q
        updated=1
    fi
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

# An unknown set, or a compiler missing for a versioned package, ends the script here (set -e
# sees the failing substitution of an assignment).
fixed=
for set in "$@"; do
    fixed="$fixed $(fixed_packages "$set")"
done
# shellcheck disable=SC2086
install_missing $fixed
versioned=
for set in "$@"; do
    versioned="$versioned $(versioned_packages "$set")"
done
# shellcheck disable=SC2086
install_missing $versioned
