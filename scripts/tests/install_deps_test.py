#!/usr/bin/env python3
"""scripts/install-deps against stand-ins of apt-get, dpkg-query, locale and localedef: a held apt lock is
waited for, and a locale that cannot be made is reported."""

import os
import stat
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "install-deps")


def write_tool(folder, name, body):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\n" + body)
    os.chmod(path, os.stat(path).st_mode | stat.S_IEXEC)


def run(update_failures, locale_present, localedef_works, tries=30):
    """Runs the script with every package installed but `locales`; `apt-get update` fails the first
    `update_failures` times as it does while another apt process holds the lists lock. Answers (exit status,
    stderr, the apt-get calls)."""
    with tempfile.TemporaryDirectory() as top:
        tools = os.path.join(top, "bin")
        os.mkdir(tools)
        log = os.path.join(top, "apt.log")
        count = os.path.join(top, "updates")
        write_tool(tools, "id", 'echo 0\n')
        write_tool(tools, "sleep", 'exit 0\n')
        write_tool(tools, "dpkg-query", '[ "$3" = locales ] && exit 1\necho "install ok installed"\n')
        write_tool(tools, "apt-get", f'''echo "$*" >> {log}
if [ "$1" = update ]; then
    n=$(cat {count} 2>/dev/null || echo 0); echo $((n + 1)) > {count}
    if [ "$n" -lt {update_failures} ]; then
        echo "E: Could not get lock /var/lib/apt/lists/lock" >&2; exit 100
    fi
fi
exit 0
''')
        write_tool(tools, "locale", 'echo C\n' + ('echo de_DE.utf8\n' if locale_present else ''))
        write_tool(tools, "localedef", 'exit 0\n' if localedef_works else 'exit 1\n')
        env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"], ZRL_APT_UPDATE_TRIES=str(tries))
        done = subprocess.run(["sh", SCRIPT], env=env, capture_output=True, text=True)
        calls = open(log, encoding="utf-8").read().splitlines() if os.path.exists(log) else []
        return done.returncode, done.stderr, calls


class InstallDepsTest(unittest.TestCase):
    def test_a_held_lock_is_waited_for(self):
        status, err, calls = run(update_failures=2, locale_present=True, localedef_works=True)
        self.assertEqual(status, 0, err)
        self.assertEqual([c for c in calls if c.startswith("update")], ["update -q"] * 3)
        installs = [c for c in calls if c.startswith("install")]
        self.assertEqual(len(installs), 1)
        self.assertIn("-o DPkg::Lock::Timeout=300", installs[0])
        self.assertTrue(installs[0].endswith(" locales"), installs[0])

    def test_the_wait_is_bounded(self):
        status, err, calls = run(update_failures=99, locale_present=True, localedef_works=True, tries=3)
        self.assertNotEqual(status, 0)
        self.assertEqual(len([c for c in calls if c.startswith("update")]), 3)
        self.assertFalse([c for c in calls if c.startswith("install")])
        self.assertIn("failed 3 times", err)

    def test_a_locale_that_cannot_be_made_is_reported(self):
        status, err, _ = run(update_failures=0, locale_present=False, localedef_works=False)
        self.assertEqual(status, 0, err)
        self.assertIn("WARNING: the locale de_DE.UTF-8 cannot be generated", err)


if __name__ == "__main__":
    unittest.main()
