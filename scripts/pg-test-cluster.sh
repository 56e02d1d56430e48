#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the tests of zstreet-cloud.
#   pg-test-cluster.sh start DIR   make a cluster in a new temporary folder (as the postgres user
#                                  when run as root), start it on a free loopback port with its
#                                  socket in that folder, create the database, and write DIR/url
#                                  and DIR/pgpass (the password, mode 600)
#   pg-test-cluster.sh stop DIR    stop the cluster and remove it
# Without PostgreSQL's server programs, `start` writes the reason to DIR/skip and the PostgreSQL
# cases are skipped; under CI (CI=true) it fails instead.
set -euo pipefail

cmd=${1:-}
dir=${2:-}
if [ -z "$cmd" ] || [ -z "$dir" ]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 2
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

find_bin() {
  local d
  d=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
  if [ -n "$d" ] && [ -x "$d/initdb" ]; then echo "$d"; return 0; fi
  if command -v initdb >/dev/null 2>&1; then dirname "$(command -v initdb)"; return 0; fi
  return 1
}

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

stop_cluster() {
  if [ -f "$dir/cluster" ]; then
    local cluster bin
    cluster=$(cat "$dir/cluster")
    if [ -d "$cluster/data" ] && bin=$(find_bin); then
      as_owner "$bin/pg_ctl" -D "$cluster/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    case "$cluster" in /tmp/zs-pgtest.*) rm -rf "$cluster" ;; esac
  fi
  rm -f "$dir/cluster" "$dir/url" "$dir/pgpass" "$dir/skip"
}

unavailable() {
  if [ "${CI:-}" = "true" ]; then
    echo "pg-test-cluster: $1 (CI needs PostgreSQL: scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
  echo "$1" > "$dir/skip"
  echo "pg-test-cluster: $1; the PostgreSQL cases will be skipped"
  exit 0
}

case "$cmd" in
  stop)
    stop_cluster
    exit 0
    ;;
  start) ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac

stop_cluster  # whatever an interrupted run left behind
bin=$(find_bin) || unavailable "PostgreSQL's server programs (initdb, pg_ctl) were not found"
if [ "$(id -u)" -eq 0 ] && ! id postgres >/dev/null 2>&1; then
  unavailable "running as root, but there is no postgres user to run the server as"
fi

cluster=$(mktemp -d /tmp/zs-pgtest.XXXXXX)
echo "$cluster" > "$dir/cluster"
chmod 700 "$cluster"
if [ "$(id -u)" -eq 0 ]; then chown postgres: "$cluster"; fi

password=$(head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n')
umask 077
printf '%s\n' "$password" | as_owner tee "$cluster/pwfile" >/dev/null
if ! as_owner "$bin/initdb" -D "$cluster/data" -U zstreet --pwfile="$cluster/pwfile" --auth=scram-sha-256 \
     -E UTF8 --no-locale >"$dir/initdb.log" 2>&1; then
  echo "pg-test-cluster: initdb failed:" >&2
  cat "$dir/initdb.log" >&2
  exit 1
fi
as_owner rm -f "$cluster/pwfile"

started=
for _ in $(seq 1 20); do
  port=$((20000 + RANDOM % 40000))
  if as_owner "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
       -o "-p $port -k $cluster -c listen_addresses=127.0.0.1 -c max_connections=300" start >/dev/null 2>&1; then
    started=1
    break
  fi
done
if [ -z "$started" ]; then
  echo "pg-test-cluster: the server did not start:" >&2
  as_owner cat "$cluster/server.log" >&2 || true
  exit 1
fi

printf '127.0.0.1:%s:*:zstreet:%s\n' "$port" "$password" > "$dir/pgpass"
chmod 600 "$dir/pgpass"
PGPASSFILE="$dir/pgpass" "$bin/createdb" -h 127.0.0.1 -p "$port" -U zstreet zstreet_test
echo "postgresql://zstreet@127.0.0.1:$port/zstreet_test" > "$dir/url"
echo "pg-test-cluster: PostgreSQL on 127.0.0.1:$port in $cluster"
