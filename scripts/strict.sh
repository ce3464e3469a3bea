# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced first by every script of the lab: a failing command, also inside "$( … )" and in a
# function, stops the script, an unset variable is an error, a pipeline fails when any of its
# commands does, and the script says where it stopped.
set -Eeuo pipefail
shopt -s inherit_errexit
trap 'echo "${0##*/}: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
