#!/usr/bin/env node
// Writes the sheets of the first game pack from their tables: node assets/art/games/gen/pack1.mjs
import * as shared from './shared.mjs';
import * as mathematics from './mathematics.mjs';
import * as counting from './counting.mjs';
import * as shapes from './shapes.mjs';
import * as findshadow from './findshadow.mjs';
import * as connectdots from './connectdots.mjs';
import * as finddifference from './finddifference.mjs';

for (const sheet of [shared, mathematics, counting, shapes, findshadow, connectdots, finddifference]) console.log('wrote', sheet.build());
