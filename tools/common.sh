# Shared by the project's commands, which source it from the top of the checkout.

# Prints the packages that packages.txt lists under the given sections.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { active = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        active && /^[a-z]/' packages.txt
}

# Installs whichever packages of the given sections are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    local installed missing as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(listed_packages "$@" | sort -u) <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Ravok Game needs these Debian packages, and will install them now: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Lists the project's files that match the given find(1) tests.
project_files() {
    find . -path ./build -prune -o -path ./.git -prune -o -type f \( "$@" \) -print
}
