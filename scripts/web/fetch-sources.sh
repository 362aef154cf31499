#!/usr/bin/env bash
# Fetches and unpacks Debian's source packages of the browser build's libraries into $1 (cached: a
# package already unpacked is left alone). A private sources list with deb-src and private package
# lists keep the system's apt state untouched.
set -euo pipefail
dest="$(realpath -m "$1")"; shift
mkdir -p "$dest"
apt_dir="$dest/.apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"

sources="$apt_dir/debian.sources"
if [ ! -f "$sources" ]; then
  # The same archives as the system's, for sources too.
  sed 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources > "$apt_dir/debian.sources"
fi
apt_opts=(-o "Dir::Etc::sourcelist=/dev/null" -o "Dir::Etc::sourceparts=$apt_dir" -o "Dir::State::Lists=$apt_dir/lists"
          -o "Dir::Cache::archives=$apt_dir/archives" -o "APT::Sandbox::User=root")

missing=()
for pkg in "$@"; do
  [ -f "$dest/$pkg/.unpacked" ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "web: fetching Debian sources of ${missing[*]}"
apt-get "${apt_opts[@]}" update -qq
for pkg in "${missing[@]}"; do
  work="$dest/.download/$pkg"
  rm -rf "$work" "$dest/$pkg"
  mkdir -p "$work"
  (cd "$work" && apt-get "${apt_opts[@]}" source --download-only -qq "$pkg")
  # apt checked the files against the signed archive index; dpkg-source checks them against the .dsc.
  # (Its note that no maintainer key is at hand to check the .dsc's own signature goes to the log.)
  dpkg-source -x "$work"/*.dsc "$dest/$pkg" >"$work.log" 2>&1 || { cat "$work.log" >&2; exit 1; }
  touch "$dest/$pkg/.unpacked"
  rm -rf "$work" "$work.log" "$dest"/*.orig*.tar.*  # dpkg-source leaves copies of the tarballs beside what it unpacked
done
