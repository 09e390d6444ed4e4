"""Waiting for a condition on a real server, with a deadline generous enough for a
loaded machine, instead of sleeping for a fixed time."""

import time

POLL_INTERVAL = 0.05


class Timeout(Exception):
    pass


def wait_until(condition, what, timeout):
    """Polls condition() until it returns a true value, which it returns.
    Raises Timeout naming what was awaited and the last value seen."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"{what}: not within {timeout:g} s (last seen: {value!r})")
        time.sleep(POLL_INTERVAL)
