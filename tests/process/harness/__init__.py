"""Helpers for driving the built program from outside, on a private X display."""
