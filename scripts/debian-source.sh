# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the cross-build scripts: fetches a Debian source package into the lab's cache
# through a private apt configuration, so that the system's apt sources and package lists are
# left exactly as they were, and names what the scripts build into the cache for the presets.
# The scripts that source it install dpkg-dev, whose dpkg-source unpacks the source.

lab_cache=${XDG_CACHE_HOME:-$HOME/.cache}/refraction-lab

# Gives a build kept in the cache at PREFIX the name NAME too, which stays the same whatever
# versions it was built from: the cross-build presets (CMakePresets.json) find it by that name
# in ~/.cache/refraction-lab. The scripts hand CMake the build's own folder.
#   name_cached_build NAME PREFIX
name_cached_build() {
    ln -sfn "$(basename "$2")" "$lab_cache/$1"
}

# The version of the source package that built the installed PACKAGE for this machine's own
# architecture (dpkg-query glues together the versions of every installed architecture).
installed_source_version() {
    dpkg-query -W -f='${source:Version}' "$1:$(dpkg --print-architecture)"
}

# Prints the directory holding the unpacked source of SOURCE at VERSION, downloading it once
# into $lab_cache/source/ and unpacking it there on first use. The source is fetched and
# unpacked in a folder of its own that takes its final name only when both have succeeded, so a
# failed or interrupted run leaves nothing that a later one could take for a finished source;
# two scripts after the same source take turns, the second finding it complete. It is called
# inside "$( … )", where the callers' "set -e" need not reach: every step's failure is returned
# explicitly.
debian_source_dir() {
    local source=$1 version=$2
    local upstream=${version#*:}
    upstream=${upstream%-*}
    local store=$lab_cache/source/$source-$version
    mkdir -p "$lab_cache/source" || return 1
    (
        flock 9 || exit 1
        fetch_debian_source "$source" "$version" "$upstream" "$store"
    ) 9>"$store.lock" || return 1
    printf '%s\n' "$store/$source-$upstream"
}

# Fetches and unpacks SOURCE at VERSION into STORE unless it is complete there:
#   fetch_debian_source SOURCE VERSION UPSTREAM_VERSION STORE
fetch_debian_source() {
    local source=$1 version=$2 upstream=$3 store=$4
    if [ ! -f "$store/complete" ]; then
        command -v dpkg-source >/dev/null || {
            echo "dpkg-source is missing: install dpkg-dev" >&2
            return 1
        }
        local part=$store.part apt_dir
        rm -rf "$store" "$part"
        mkdir -p "$part" || return 1
        apt_dir=$(mktemp -d) || return 1
        mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" || return 1
        # deb-src entries mirroring the machine's Debian entries, for this download only.
        # A machine may have only one of the two kinds of source list.
        { cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } |
            awk -v RS= -v ORS='\n\n' \
                '/(^|\n)Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
                >"$apt_dir/parts/lab.sources"
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list \
            /etc/apt/sources.list.d/*.list 2>/dev/null >"$apt_dir/sources.list" || true
        local apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
            -o "Dir::Etc::SourceParts=$apt_dir/parts" -o "Dir::State::Lists=$apt_dir/lists")
        local fetched=0
        apt-get "${apt_options[@]}" update -q >&2 &&
            (cd "$part" && apt-get "${apt_options[@]}" source -q --download-only \
                "$source=$version") >&2 &&
            (cd "$part" && dpkg-source -x ./*.dsc "$source-$upstream") >&2 || fetched=$?
        rm -rf "$apt_dir"
        if [ "$fetched" -ne 0 ] || [ ! -d "$part/$source-$upstream" ]; then
            echo "Could not fetch and unpack the source of $source $version" >&2
            rm -rf "$part"
            return 1
        fi
        touch "$part/complete" && mv "$part" "$store" || return 1
    fi
}
