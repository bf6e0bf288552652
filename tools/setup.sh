# Shared by ./play and ./check: installs what is missing and builds. Sourced from the top of the checkout.

install_packages() {
    local wanted missing=() package
    wanted=$(grep -vE '^(#|$)' packages.txt)
    if ! command -v apt-get >/dev/null; then
        command -v clang++-16 >/dev/null && return
        printf 'This system has no apt. Install the equivalents of these Debian 12 packages:\n%s\n' "$wanted" >&2
        exit 1
    fi
    for package in $wanted; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    # Configuring every time also renews the precompiled header, which lives outside the checkout.
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" "$@"
}
