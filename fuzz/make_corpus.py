#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora under fuzz/corpus/<target>/ from the shipped content, the
test fixtures and recorded replies. Each seed is small: the fuzzer grows what it needs from them.
Targets that pick a variant from their first byte get that byte in front of each seed.
Run from anywhere: python3 fuzz/make_corpus.py"""
import io
import json
import os
import re
import shutil
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "fuzz", "corpus")
CONTENT = os.path.join(ROOT, "content")
LIMIT = 48 * 1024


def read(path):
    with open(os.path.join(ROOT, path), "rb") as f:
        return f.read()


def write(target, name, data):
    if isinstance(data, str):
        data = data.encode("utf-8")
    folder = os.path.join(OUT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def table_slots():
    text = read("src/tables/Table.cpp").decode()
    return re.findall(r'MakeSlot\("([A-Za-z]+)"', text)


def json_seeds():
    write("json", "goods", read("content/bundles/Table/GameConst.json"))
    write("json", "nested", '{"a":[1,2.5,-3e-7,{"b":null,"c":true}],"d":"\\u00e9\\ud83d\\ude00","a":"dup"}')
    write("json", "deep", "[" * 40 + "]" * 40)
    write("json", "numbers", "[18446744073709551615,-9223372036854775808,1e308,-0.0,0.1]")
    write("json", "cut", '{"a": [1, 2')
    write("json", "bad-utf8", b'["\xff\xfe"]')


def serializer_seeds():
    doc = {"tiny": -128, "small": 65535, "big": -9223372036854775808, "huge": 18446744073709551615,
           "ratio": 0.5, "exact": 1e-300, "flag": True, "tone": 1, "name": "lamp", "maybe": None,
           "ids": [1, 2, 3], "byName": {"x": {"count": 2, "label": "l", "bytes": [0, 255]}},
           "byNumber": {"-1": "minus", "7": "seven"}, "child": {"count": 1}, "grid": [[1.5], []]}
    write("serializer", "camel", b"\x00" + compact(doc).encode())
    verbatim = {k[0].upper() + k[1:]: v for k, v in doc.items()}
    write("serializer", "verbatim", b"\x01" + compact(verbatim).encode())
    write("serializer", "wrong-types", b"\x00" + b'{"tiny":300,"ids":"x","byNumber":{"k":"v"},"ratio":"1"}')
    write("serializer", "float-range", b"\x00" + b'{"ratio":1e300,"tiny":3.0,"small":1e3}')


def prefs_seeds():
    write("prefs", "store", compact({"StorageData": "{}", "ls-common": '{"localTutorialFlag":1}', "volume": 0.5,
                                     "ServerTypeKey": 2}))
    write("prefs", "empty", "")
    write("prefs", "cut", '{"StorageData": "{\\"a\\"')
    write("prefs", "array", "[1,2]")
    write("prefs", "odd-entries", '{"a": [1], "b": {"c": 1}, "d": null, "e": true, "f": 1e40}')


def template_seeds():
    for path in ("tests/fixtures/Templates/Item.json", "tests/fixtures/Templates/Malformed.json",
                 "tests/fixtures/Templates/Nested.json", "tests/fixtures/Sample/ListItem.json"):
        write("template", os.path.basename(path), read(path))
    write("template", "deep", '{"name":"r","children":[' + '{"children":[' * 30 + "{}" + "]}" * 30 + "]}")


def local_record_seeds():
    write("local_records", "local", b"\x00" + b'{"localTutorialFlag":1,"platform":"taptap","userObjectId":"o-1","nickname":"Ann","privacyAgreed":true}')
    write("local_records", "register", b"\x01" + b'{"snsLogin":false,"newbieFlag":1,"userId":42,"sessionKey":"dev-1"}')
    write("local_records", "app", b"\x02" + b'{"allowGuestLogin":true,"taptapLoginOnly":false,"appleCommitVersion":false,"updateTime":1800000000}')
    packet = {"body": {"level": 3, "method": "passLevel"}, "header": {"uid": 42, "uk": "u", "st": 5}}
    write("local_records", "pending", b"\x03" + compact([packet, packet]).encode())
    write("local_records", "pending-one", b"\x03" + compact(packet).encode())
    write("local_records", "pending-bad", b"\x03" + b'[{"body":1},{"body":{},"header":{}}]')
    write("local_records", "pending-cut", b"\x03" + b'[{"body":{')


def player_document_seeds():
    write("player_document", "reply", read("tests/storage/fixtures/GameInitReply.json"))
    write("player_document", "records",
          '{"StorageUserInfo":{"_collections":[6],"_Furniture":{"Bed":"3","Desk":"2"}},"StorageAccountInfo":{}}')
    write("player_document", "spoiled", '{"StorageUserInfo":{"_collections":"six"}}')
    write("player_document", "not-object", "[]")


def version_seeds():
    info = {"Version": "1.3.0", "assetBundleGroups": {"base_1": {"baseGroup": True, "groupName": "base_1", "assetBundles": {
        "table": {"assetBundleName": "table", "hashString": "0123456789abcdef0123456789abcdef", "size": 1024,
                  "releaseMode": 3, "baseBundle": True, "dependenciesBundleNames": []},
        "ui/main": {"assetBundleName": "ui/main", "dependenciesBundleNames": ["table"]}}}},
        "preloadConditions": []}
    write("version_info", "version", compact(info))
    hostile = {"Version": "9.9.9", "assetBundleGroups": {"g": {"groupName": "g", "assetBundles": {
        "../x": {"assetBundleName": "../x"}, "/abs": {"assetBundleName": "/abs"},
        "a": {"assetBundleName": "a\\b", "dependenciesBundleNames": ["../y"]}}}}}
    write("version_info", "hostile", compact(hostile))
    write("version_info", "bad-version", '{"Version":"x.y","assetBundleGroups":{}}')


def bundle_config_seeds():
    write("bundle_config", "builtin", read("content/builtin/Settings/AssetBundleConfig.json"))
    write("bundle_config", "odd", '{"Groups":[{"Entries":1}],"MaxBundleEntryBytes":-1,"appChannel":99}')


def zip_bytes(members):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in members:
            z.writestr(zipfile.ZipInfo(name), data)
    return buffer.getvalue()


def bundle_archive_seeds():
    good = zip_bytes([("Table/GameConst.json", read("content/bundles/Table/GameConst.json")),
                      ("Texture/a.svg", b"<svg/>")])
    write("bundle_archive", "good", good)
    write("bundle_archive", "cut", good[: len(good) // 2])
    write("bundle_archive", "cut-directory", good[:-10])
    write("bundle_archive", "hostile-names",
          zip_bytes([("../x.json", b"{}"), ("/abs.json", b"{}"), ("a\\b.json", b"{}"), ("dir/", b"")]))
    patched = bytearray(good)
    patched[40] ^= 0xFF
    write("bundle_archive", "patched", bytes(patched))
    write("bundle_archive", "stored-bomb", zip_bytes([("big.txt", b"0" * 300000)]))


def table_seeds():
    slots = table_slots()
    for index, name in enumerate(slots):
        path = os.path.join(CONTENT, "bundles", "Table", name + ".json")
        if not os.path.exists(path):
            continue
        data = read(path)
        if len(data) > LIMIT:
            # The first rows keep every column of the table.
            rows = json.loads(data)
            data = compact(rows[:3] if isinstance(rows, list) else rows).encode()
            if len(data) > LIMIT:
                continue
        write("tables", name, bytes([index]) + data)
    write("tables", "dialog-dup", bytes([slots.index("Dialog")]) + b'[{"Id":"a"},{"Id":"a"},{"Group":"g"}]')
    write("tables", "goods-bad", bytes([slots.index("Goods")]) + b'[{"Id":"x"},{"Id":1.5}]')


def level_seeds():
    folder = os.path.join(CONTENT, "bundles", "Match3Submodule", "Export", "levels", "Release")
    for n in (1, 5, 21, 38, 50):
        path = os.path.join(folder, "LevelItem_%d.json" % n)
        if os.path.exists(path) and os.path.getsize(path) <= LIMIT:
            write("level_design", "level_%d" % n, read(path))
    write("level_design", "tiny", '{"width":13,"height":0,"colorCount":9,"slots":[]}')


def dialog_seeds():
    rows = json.loads(read("content/bundles/Table/Dialog.json"))
    seen = set()
    for row in rows:
        content = row.get("Content") or ""
        commands = tuple(sorted(set(re.findall(r"\[\[(\w+)", content))))
        key = (commands, content.startswith("answer_"))
        if key in seen:
            continue
        seen.add(key)
        write("dialog_script", row["Id"], content)
    write("dialog_script", "broken-markup", "[[]]text]]more[[speed:0]][[choose:Q:A/B]]after[[color:nope]]x[[")
    write("dialog_script", "answer", "answer_q1:first/second/")


def reply_seeds():
    app = compact({"taptapLoginOnly": False, "allowGuestLogin": True, "appleCommitVersion": False})
    write("gateway_reply", "app", b"\x00\x00" + app.encode())
    write("gateway_reply", "app-500", b"\x00\x03" + b"oops")
    write("gateway_reply", "register", b"\x01\x00" + compact({"uid": 42, "code": 0}).encode())
    write("gateway_reply", "register-bad", b"\x01\x00" + b'{"uid":"forty"}')
    login = {"header": {"errCode": 0, "uk": "u-1", "st": 1, "ts": 1800000000}, "body": {"method": "login"}}
    write("gateway_reply", "login", b"\x02\x00" + compact(login).encode())
    call = {"header": {"errCode": 0, "st": 2}, "body": {"method": "startLevel", "coin": 10}}
    write("gateway_reply", "call", b"\x03\x00" + compact(call).encode())
    write("gateway_reply", "call-error", b"\x03\x00" + compact({"header": {"errCode": 7}, "body": {}}).encode())
    write("gateway_reply", "call-garbage", b"\x03\x00" + b"<html>502</html>")
    write("gateway_reply", "call-dropped", b"\x03\x10")


def server_seeds():
    import base64
    info = {"sk": "device-2", "pf": "LinuxPlayer", "version": "0.1.0", "vc": 1, "pkg": "lantervale",
            "osVer": "Linux", "upf": None}
    write("server_request", "register-query", b"\x00" + b"info=" + base64.b64encode(compact(info).encode()))
    write("server_request", "register-bad-base64", b"\x00" + b"info=%%%==&x")
    write("server_request", "register-record", b"\x01" + compact(info).encode())
    packet = {"body": {"method": "login"}, "header": {"v": "0.1.0", "sk": "device-1", "aid": "brisel",
                                                      "lang": "US_EN", "pf": "LinuxPlayer"}}
    write("server_request", "gateway-login", b"\x02" + compact(packet).encode())
    write("server_request", "gateway-cut", b"\x02" + b'{"body":{"method":"log')
    for name, body in (("start", {"level": 1, "lifeBuff": True, "requestTime": 0, "usedProps": [], "method": "startLevel"}),
                       ("pass", {"level": 1, "requestTime": 0, "coin": 20, "lifeBuff": False, "win": True,
                                 "grandTargetCount": 0, "method": "passLevel"}),
                       ("gift", {"code": "LANTERN2027", "method": "useGiftCode"}),
                       ("unknown", {"method": "nope"}),
                       ("odd-types", {"level": "one", "coin": -1e30, "method": "passLevel"})):
        write("server_request", "call-" + name, b"\x03" + compact(body).encode())


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    for make in (json_seeds, serializer_seeds, prefs_seeds, template_seeds, local_record_seeds,
                 player_document_seeds, version_seeds, bundle_config_seeds, bundle_archive_seeds, table_seeds,
                 level_seeds, dialog_seeds, reply_seeds, server_seeds):
        make()


if __name__ == "__main__":
    main()
