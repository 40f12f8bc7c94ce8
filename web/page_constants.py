# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The enums and constants the page's script shares with the program, read
from the C++ headers that define them: Dom.h's enums and its `page`
namespace, the core enums and constants Dom.h names, and the core's `drawing`
namespace.

The reading is strict on purpose. Every line of those enums and namespaces
must be one this module reads exactly (`Name = 2,` in an enum,
`constexpr int Name = 8;` or `constexpr int Name = bremora::Name;` in a
namespace); anything else, an expression, a hexadecimal number, a missing
value, stops the page's build and names the line, rather than leaving a
constant out of the page or giving it a wrong value.

Only the standard library is used, so that the page's module tests under Node
can run this with any Python 3."""

import pathlib
import re

# What a line of a shared namespace may be, and what a shared enum's
# member may be. A value is a plain decimal whole number.
PLAIN = re.compile(r"constexpr int (\w+) = (-?\d+);")
NAMED = re.compile(r"constexpr int (\w+) = bremora::(\w+);")
MEMBER = re.compile(r"(\w+) = (-?\d+)")
RULE = ("the page's builder reads only `constexpr int Name = <whole number>;`"
        " (or, in Dom.h's page namespace, `= bremora::Name;`)")


class Unreadable(SystemExit):
    """A shared constant written in a way the page's builder cannot read."""

    def __init__(self, message: str):
        super().__init__("make_page.py: " + message)


def without_comments(text: str) -> str:
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def statements(body: str) -> list:
    """The statements of a namespace's body, each on one line."""
    joined = " ".join(without_comments(body).split())
    return [part.strip() + ";" for part in joined.split(";") if part.strip()]


def namespace_body(text: str, name: str, where: str) -> str:
    block = re.search(r"namespace %s \{(.*?)\}\s*//\s*namespace %s\b" % (name, name), text, re.S)
    if not block:
        raise Unreadable("%s has no namespace %s of constants" % (where, name))
    return block.group(1)


def enum_members(body: str, name: str, where: str) -> list:
    members = []
    for item in without_comments(body).split(","):
        item = " ".join(item.split())
        if not item:
            continue
        found = MEMBER.fullmatch(item)
        if not found:
            raise Unreadable("%s: enum %s's member `%s` is not `Name = <whole number>`: the page's builder"
                             " gives the script each member's value as written" % (where, name, item))
        members.append(found.groups())
    return members


def enums_in(text: str) -> dict:
    return {name: body for name, body in
            re.findall(r"enum class (\w+)(?:\s*:\s*\w+)?\s*\{([^}]*)\};", without_comments(text))}


def core_constant(name: str, shared_headers: str) -> str:
    """The value of the core's `constexpr int name`, which must be a plain number."""
    found = re.findall(r"constexpr int %s = ([^;]*);" % name, without_comments(shared_headers))
    if not found:
        raise Unreadable("no constexpr int %s in the core's headers" % name)
    if len(found) > 1:
        raise Unreadable("constexpr int %s is defined %d times in the core's headers" % (name, len(found)))
    value = " ".join(found[0].split())
    if not re.fullmatch(r"-?\d+", value):
        raise Unreadable("the core's %s is `%s`, not a plain whole number: %s" % (name, value, RULE))
    return value


def freeze(name: str, members: list) -> str:
    return "const %s = Object.freeze({%s});" % (name, ", ".join("%s: %s" % member for member in members))


def constants_from(header: str, shared_headers: str) -> str:
    """The enums of Dom.h and its `page` constants as the script's own
    constants under the same names: one source for both sides."""
    lines = []
    enums = enums_in(header)
    missing = {"Kind", "Role"} - set(enums)
    if missing:
        raise Unreadable("Dom.h has no enum %s the page's script needs" % ", ".join(sorted(missing)))
    for name, body in enums.items():
        lines.append(freeze(name, enum_members(body, name, "Dom.h")))
    # The core's own enums, named in Dom.h by `using Name = bremora::Name;`.
    core_enums = enums_in(shared_headers)
    for name, shared in re.findall(r"using (\w+) = bremora::(\w+);", without_comments(header)):
        if shared not in core_enums:
            raise Unreadable("no enum class %s in the core's headers" % shared)
        lines.append(freeze(name, enum_members(core_enums[shared], shared, "the core's headers")))
    members = []
    for statement in statements(namespace_body(header, "page", "Dom.h")):
        plain = PLAIN.fullmatch(statement)
        named = NAMED.fullmatch(statement)
        if plain:
            members.append(plain.groups())
        elif named:
            members.append((named.group(1), core_constant(named.group(2), shared_headers)))
        else:
            raise Unreadable("Dom.h's page namespace has `%s`: %s" % (statement, RULE))
    lines.append(freeze("Page", members))
    return "\n".join(lines) + "\n"


def drawing_rules_from(header: str) -> list:
    """The constants of the core's `drawing` namespace, as (name, value): the
    measures buttons and frames are drawn by on every toolkit."""
    members = []
    for statement in statements(namespace_body(header, "drawing", "the drawing rules header")):
        plain = PLAIN.fullmatch(statement)
        if not plain:
            raise Unreadable("the drawing namespace has `%s`: %s" % (statement, RULE))
        members.append(plain.groups())
    if not members:
        raise Unreadable("the namespace drawing holds no constants")
    return members


def drawing_script(rules: list) -> str:
    return freeze("Drawing", rules) + "\n"


def shared_script(header: pathlib.Path, rules: list, shared: list) -> str:
    """The constants the page's modules find declared before them."""
    shared_text = "".join(path.read_text(encoding="utf-8") for path in shared)
    return constants_from(header.read_text(encoding="utf-8"), shared_text) + drawing_script(rules)
