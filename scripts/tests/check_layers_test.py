#!/usr/bin/env python3
"""scripts/check-layers on small trees of its own: what it lets through and what it reports."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check-layers")


def run_on(files):
    """Runs the check in a new git tree holding `files` (path -> text); answers (exit status, output)."""
    with tempfile.TemporaryDirectory() as top:
        for path, text in files.items():
            full = os.path.join(top, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        subprocess.run(["git", "init", "-q", top], check=True)
        subprocess.run(["git", "-C", top, "add", "-A"], check=True)
        done = subprocess.run([sys.executable, SCRIPT], cwd=top, capture_output=True, text=True)
        return done.returncode, done.stdout


BASE = {
    "platform/base/Export.h": "",
    "platform/text/WStr.h": '#include "platform/base/Export.h"\n',
    "platform/qel/QelBody.h": '#include "platform/base/Export.h"\n',
    "platform/qel/internal/QelSession.h": "",
    "platform/qel/tests/QelTestSupport.h": '#include "platform/qel/QelBody.h"\n',
    "platform/os/tests/OsTestSupport.h": "",
    "testing/SheetMetalFixtures.h": "",
    "datastore/core/Db.h": '#include "platform/text/WStr.h"\n',
    "featurehub/facade/Hub.h": '#include "datastore/core/Db.h"\n',
    "nox/common/model/Model.h": '#include "featurehub/facade/Hub.h"\n#include "platform/qel/QelBody.h"\n',
    "nox/common/tests/ModelTest.cpp": '#include "platform/qel/tests/QelTestSupport.h"\n'
    '#include "platform/os/tests/OsTestSupport.h"\n#include "testing/SheetMetalFixtures.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def test_a_tree_on_the_lines_passes(self):
        status, out = run_on(BASE)
        self.assertEqual(status, 0, out)

    def test_each_crossing_is_reported_with_its_line(self):
        cases = [
            ("an include against the links", {"datastore/core/Up.h": '\n#include "nox/common/model/Model.h"\n'},
             'datastore/core/Up.h:2: "nox/common/model/Model.h": DataStore does not link against NoxCommon'),
            ("a platform layer the library does not stand on",
             {"datastore/core/Geo.h": '#include "platform/qel/QelBody.h"\n'}, "DataStore does not link against qel"),
            ("a platform layer reaching up", {"platform/text/Up.h": '#include "datastore/core/Db.h"\n'},
             "zrl_text does not link against DataStore"),
            ("another library's internal header",
             {"nox/common/model/In.h": '#include "platform/qel/internal/QelSession.h"\n'},
             "NoxCommon reaches inside qel"),
            ("a test helper outside the tests", {"nox/common/model/T.h": '#include "platform/qel/tests/QelTestSupport.h"\n'},
             "NoxCommon reaches inside qel"),
            ("the fixtures outside the tests", {"nox/common/model/F.h": '#include "testing/SheetMetalFixtures.h"\n'},
             "NoxCommon does not link against zrl_testing"),
            ("an include up a link left to the loader",
             {"featurehub/impl/Impl.h": '#include "featurehub/facade/Hub.h"\n',
              "featurehub/facade/Call.h": '#include "featurehub/impl/Impl.h"\n'},
             "SmFeatureHub -> SmFeatureHubImpl runs up a back-edge left to the loader"),
            ("another library's internal header in angle brackets",
             {"nox/common/model/Ang.h": '#include <platform/qel/internal/QelSession.h>\n'},
             "NoxCommon reaches inside qel"),
            ("an include not named from the top", {"nox/common/model/Rel.h": '#include "Model.h"\n'},
             '"Model.h": not a file of the tree named from its top'),
            ("a file in no layer", {"misc/Stray.cpp": ""}, "misc/Stray.cpp: in no layer of the table"),
            ("a cycle among the libraries present", {"objectcore/Core.h": ""},
             "cycle of links: SmFeatureHub -> ObjectCore -> SmFeatureHub"),
        ]
        for what, extra, fault in cases:
            with self.subTest(what):
                status, out = run_on({**BASE, **extra})
                self.assertEqual(status, 1, out)
                self.assertIn(fault, out)

    def test_links_left_to_the_loader_do_not_close_a_cycle(self):
        extra = {
            "featurehub/impl/Impl.h": '#include "featurehub/facade/Hub.h"\n#include "nox/common/model/Model.h"\n',
            "plugins/Welding/Weld.cpp": '#include "featurehub/facade/Hub.h"\n',
        }
        status, out = run_on({**BASE, **extra})
        self.assertEqual(status, 0, out)


if __name__ == "__main__":
    unittest.main()
