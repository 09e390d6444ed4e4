#!/usr/bin/env bash
# The X server of the tests and the benchmarks: Xvfb on the first free display,
# which it picks itself (a fixed number may be another session's, even one in
# a chroot, whose abstract sockets are shared), without TCP, and never reset:
# an X server resets when its last client leaves and refuses connections
# meanwhile, so a probe that ends just before the next client connects would
# make that client's start fail.
#
#   XServer.sh WIDTHxHEIGHTxDEPTH [XVFB OPTION]...
#
# It becomes the server, so its process id is the server's. Once the server
# accepts clients, it writes the display number and a newline to standard
# output; the server's messages go to standard error.
set -euo pipefail
screen=${1:?usage: XServer.sh WIDTHxHEIGHTxDEPTH [XVFB OPTION]...}
shift
exec Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp -noreset "$@"
