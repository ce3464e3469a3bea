# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the cross-build scripts: fetches a Debian source package into the lab's cache
# through a private apt configuration, so that the system's apt sources and package lists are
# left exactly as they were.

lab_cache=${XDG_CACHE_HOME:-$HOME/.cache}/refraction-lab

# The version of the source package that built the installed PACKAGE for this machine's own
# architecture (dpkg-query glues together the versions of every installed architecture).
installed_source_version() {
    dpkg-query -W -f='${source:Version}' "$1:$(dpkg --print-architecture)"
}

# Prints the directory holding the unpacked source of SOURCE at VERSION, downloading it once
# into $lab_cache/source/ and unpacking it there on first use.
debian_source_dir() {
    local source=$1 version=$2
    local upstream=${version#*:}
    upstream=${upstream%-*}
    local store=$lab_cache/source/$source-$version
    local tree=$store/$source-$upstream
    if [ ! -f "$store/unpacked" ]; then
        rm -rf "$store"
        mkdir -p "$store"
        local apt_dir
        apt_dir=$(mktemp -d)
        mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
        # deb-src entries mirroring the machine's Debian entries, for this download only.
        cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
            awk -v RS= -v ORS='\n\n' \
                '/(^|\n)Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
                >"$apt_dir/parts/lab.sources"
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list \
            /etc/apt/sources.list.d/*.list 2>/dev/null >"$apt_dir/sources.list" || true
        local apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
            -o "Dir::Etc::SourceParts=$apt_dir/parts" -o "Dir::State::Lists=$apt_dir/lists")
        apt-get "${apt_options[@]}" update -q >&2
        (cd "$store" && apt-get "${apt_options[@]}" source -q --download-only \
            "$source=$version") >&2
        rm -rf "$apt_dir"
        (cd "$store" && dpkg-source -x ./*.dsc "$tree") >&2
        touch "$store/unpacked"
    fi
    printf '%s\n' "$tree"
}
