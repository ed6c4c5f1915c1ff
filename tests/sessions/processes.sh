# Sourced by the desktop test scripts: a private folder in $work, and every process started in the
# background recorded with `track $!`, then ended by its id (and the folder removed) when the script exits.
work=$(mktemp -d)
pids=()
track() { pids+=("$1"); }
end_tracked() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap end_tracked EXIT
