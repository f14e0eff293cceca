#include "PairTable.h"

#include <string>

namespace quenlow {

const std::array<PairRow, 78> PairTable = {{
    {"Aries and Aries",
     "Nobody waits for the shuttle bus when two rams share an itinerary. Mars gives them the "
     "same itch, so they book a safari the morning they land and are bouncing down a dusty track "
     "by noon. As two cardinal Fire signs, each expects to lead, and sparks fly over who holds "
     "the map and which rafting outfit gets their business. Once they agree to take turns at the "
     "front, the trip becomes one long shared dare, retold for years."},
    {"Aries and Taurus",
     "At dawn the ram is already on the trail up the volcano with a local guide, and the bull is "
     "still deciding where to have a long lunch in the old quarter. Mars pushes, Venus savors, "
     "and no one hurries a fixed Earth sign. Days that hold one adventure for the ram and one "
     "unhurried, well-fed hour for the bull keep the peace, as long as neither lectures the "
     "other."},
    {"Aries and Gemini",
     "The twins turn up a little town no guidebook has reviewed, and before they finish "
     "describing it the ram is lacing up boots. Fire and Air feed each other, so these two "
     "rarely sit still, with Mercury keeping the banter quick and Mars keeping the pace high. "
     "Follow-through is the weak spot: plans change by the hour and tickets go missing. One "
     "shared notebook for reservations and a loose daily outline keep the pair from scattering."},
    {"Aries and Cancer",
     "A night under canvas after a long day in a jeep is the ram's idea of bliss, and it leaves "
     "the crab, ruled by the Moon, longing for a boat on calm water and the places where a "
     "country's story was made. Tempers flare when the ram hurries past a memorial the crab "
     "wanted to take in slowly. Still, once the ram slows down for a sunset cruise and the crab "
     "signs up for one wild morning, each comes home feeling cared for and a little braver. Both "
     "signs are cardinal and love to start things; on this trip, for once, they start them "
     "together."},
    {"Aries and Leo",
     "Loud, bright and generous, the ram and the lion turn any trip into an event. The ram fills "
     "the days with dares, from zip lines to game drives at dawn, but the lion insists that each "
     "evening end somewhere glamorous, with good service and a view. Mars and the Sun both like "
     "to be in charge, so a dispute over the better restaurant can simmer for days. Still, these "
     "Fire signs admire each other's nerve, and after a rugged safari and a night in a grand "
     "hotel, the lion tells the ram's stories better than the ram does."},
    {"Aries and Virgo",
     "The maiden arrives with a printed plan, a first-aid kit and notes on the local birds; the "
     "ram arrives with a backpack and a hunch. Mercury makes the maiden careful and Mars makes "
     "the ram restless, so the first detour that eats half a day starts a clash. Yet they fit "
     "well on an eco-tour through rainforest or wetland, where the ram gets the thrill and the "
     "maiden the detail. A little patience from one and a little flexibility from the other "
     "carry them a long way."},
    {"Aries and Libra",
     "Opposite signs pull at each other, and on the road the pull is plain to see. The ram signs "
     "up for a surf lesson at the bigger break or a trek inland, while the scales are still "
     "choosing exactly the right sandals at the seaside market. Venus softens Mars, though, and "
     "the two charm each other into a deal: adventurous mornings, lazy afternoons on the sand "
     "and a long dinner by the sea."},
    {"Aries and Scorpio",
     "A jungle trek, a wreck dive once both hold their certificates, a boat to a far-flung "
     "island: the ram and the scorpion want all of it. Mars rules them both, and they feel it "
     "the moment a trip turns intense. The danger is a quiet power struggle in which the ram "
     "says everything out loud and the scorpion keeps score. An honest talk before bed keeps the "
     "heat useful and the memories bright."},
    {"Aries and Sagittarius",
     "Any mountain becomes a friendly contest for these two. The archer, lucky under Jupiter, "
     "plans backpacking routes and deep-sea fishing, and the ram signs on if there is a hint of "
     "danger. Fire with Fire means endless enthusiasm and little packing discipline. Fortunately "
     "the archer reads the forecast and knows when to turn back, and a soaked tent just sends "
     "them off to the next summit."},
    {"Aries and Capricorn",
     "A trip planned a year ahead meets a bag packed overnight when the goat travels with the "
     "ram. Saturn gives the goat a love of structure, famous sights and guided tours that teach, "
     "leaving Mars to supply the thrills. As cardinal signs, they each assume command. The goat "
     "should run the budget and the ram pick one wild excursion per city. Respect grows, and the "
     "trip runs like a well-drilled expedition."},
    {"Aries and Aquarius",
     "A plan from the water bearer turns into an experiment, and a plan from the ram into a "
     "race. Sporting trips suit both, from a marathon abroad to a cycling tour along a coast, "
     "and Uranus adds stranger ideas, like a week at a turtle rescue station, which the ram "
     "joins at once. Tension builds when the ram wants a decision now and the water bearer has "
     "wandered off to think. A little time apart keeps this friendly pair in high spirits."},
    {"Aries and Pisces",
     "The fish drifts and the ram charges, which sounds hopeless until they find water. On a day "
     "of guided rafting down a mountain river, the fish has the peaks and the spray and the ram "
     "has the rush. The ram's bluntness can bruise the dreamy fish, though, so softer words and "
     "a later breakfast help a great deal."},
    {"Taurus and Taurus",
     "Two bulls travel at the pace of a good meal, and neither minds in the least. Venus gives "
     "both a love of beautiful things, so they choose a city of galleries and long cafe "
     "terraces, with one chic hotel they return to year after year. As fixed Earth signs they "
     "resist change, and a canceled train can sour a whole afternoon. Their ideal trip has a "
     "comfortable base, few transfers and a standing reservation at the place with the best "
     "bread in town."},
    {"Taurus and Gemini",
     "Six neighborhoods before lunch is a normal morning for the twins and an ordeal for the "
     "bull, who would rather see one properly. Mercury and Venus share a city well, though: the "
     "twins scout the trendy corners, the bull picks where to eat, and a museum pass covers the "
     "culture. Their quarrels are about pace, never about taste."},
    {"Taurus and Cancer",
     "A canal barge drifting through wine country, its galley stocked from village markets, "
     "could keep these two content for a week, the crab rocked by the water and the bull well "
     "fed on regional cooking. With Earth and Water in easy balance, their trips feel like a "
     "second home. When plans go wrong both can sulk, the crab with moods and the bull with "
     "silence, but a picnic on deck, with bread from the last market, settles things fast."},
    {"Taurus and Leo",
     "The hotel is settled in minutes, because the lion and the bull share a weakness for "
     "luxury. Everything else takes longer. The lion is after the most talked-about rooftop in "
     "town, the bull after the softest mattress and the quietest spa. Venus and the Sun give "
     "them taste to spare, and two fixed signs bring stubbornness too, so a debate over the "
     "check can last through dessert. A generous budget and a promise to take turns choosing "
     "make for a glossy, well-fed trip."},
    {"Taurus and Virgo",
     "Calm, sensible and quietly delightful: that is how the maiden and the bull travel. A slow "
     "trip through farm country is exactly right, with walking routes and an eco-lodge "
     "researched by the maiden, the best local cheese tracked down by the bull, and an old "
     "monastery or a craft museum for culture. The maiden's fussing can spoil the bull's plan to "
     "relax, but two Earth signs rarely clash for long."},
    {"Taurus and Libra",
     "Beauty is the whole point when the bull travels with the scales. Venus rules them both, so "
     "style is never in dispute: fine art, fine food and a chic spot to be seen in. A harbor "
     "town with a serious little gallery, pale sand and a terrace for long dinners suits them "
     "well. Speed is the only trouble. The scales change beaches and boutiques twice before "
     "lunch, and once the bull has found a good table, nothing short of sunset will move the "
     "bull."},
    {"Taurus and Scorpio",
     "Few pairs are as fiercely loyal as the bull and the scorpion. Opposite signs and both "
     "fixed, they rarely bend. A jungle lodge far off the beaten track, with a fine kitchen and "
     "an old temple nearby, answers the scorpion's hunger for risk and the bull's for comfort "
     "and culture. Jealousy or stubbornness can flare, but deep trust keeps them steady on the "
     "road."},
    {"Taurus and Sagittarius",
     "Here the homebody meets the wanderer. Ruled by expansive Jupiter, the archer is itching to "
     "hike a mountain range with all the gear in one pack, or head out to sea at dawn in search "
     "of marlin. The bull prefers a handsome city, a soft bed and an evening at the theater. "
     "Their quarrels are always about comfort, and the words \"lazy\" and \"reckless\" get a lot "
     "of use. A few nights of trekking followed by a few in a well-appointed guesthouse show "
     "each of them why the other's way has its charm."},
    {"Taurus and Capricorn",
     "Not a cent is wasted and not a pleasure skipped when the goat and the bull pool their "
     "money. Saturn and Venus make a shrewd team: the goat builds a tour of historic cities "
     "around famous landmarks and visits that teach something, and leaves the bull in charge of "
     "fine dinners and a hotel with flair. Earth with Earth is steady and rewarding, if too "
     "cautious for a spontaneous detour. By the last night they are already planning next year's "
     "route."},
    {"Taurus and Aquarius",
     "Velvet chairs, a fine restaurant and a gallery or two make the bull's perfect weekend. The "
     "water bearer, ruled by Uranus and Saturn, would trade all of that for an off-grid cabin "
     "with solar panels, a tree-planting project, a marathon or a bike race through the hills. "
     "With two fixed signs involved, a disagreement can outlast the trip itself. Curiosity is "
     "the way through. When the bull tries one sporting weekend and the water bearer accepts a "
     "few polished days in the city, each finds the other's world more interesting than expected."},
    {"Taurus and Pisces",
     "A lakeside village in the Alps, with swimming by day and fondue at night, comes close to "
     "perfection for this pair. The fish brings imagination and a longing for mountain air and "
     "cold, clear water; the bull brings comfort, an eye for pretty towns and a nose for good "
     "food. The bull may find the fish vague about plans, but the fish's kindness wins the bull "
     "over, and they come home rested and close."},
    {"Gemini and Gemini",
     "Four twins, in effect, and every one of them is talking. Together they chase the newest "
     "neighborhoods, pop-up galleries and islands no one has heard of, trading ideas at Mercury "
     "speed. Boredom is the enemy and chaos a constant companion; nobody, it turns out, booked "
     "the hostel. As long as one of them holds the passports, this is the most talkative, "
     "curious trip imaginable."},
    {"Gemini and Cancer",
     "The twins flit and the crab nests. Sent by Mercury toward trendy quarters and places few "
     "travelers have found, the twins can leave the crab feeling hurried, since the Moon keeps "
     "drawing the crab back to the water and to sites rich in family or national history. The "
     "twins, in turn, feel held back. A sailing trip along a coast of small ports solves a great "
     "deal, with a new harbor every day for the twins and a snug cabin and a familiar rhythm for "
     "the crab. Patience with each other's moods does the rest."},
    {"Gemini and Leo",
     "The lion and the twins want to be wherever the action is. The lion heads for the glamorous "
     "rooftop lounge, the twins for the hidden bar nobody has reviewed. Mercury's chatter and "
     "the Sun's warmth, Air feeding Fire, make them the life of any table. They may compete for "
     "attention, but a city that never sleeps has spotlight enough for two."},
    {"Gemini and Virgo",
     "Notebooks, maps and nonstop commentary fill every trip the twins and the maiden take. "
     "Mercury rules them both, yet they quarrel over method. The maiden's careful museum days "
     "and eco-tours with a guide who knows every bird bore the twins, who would rather dart "
     "between trendy cafes and little-known quarters. Both find the other's way of traveling "
     "maddening. A shared theme, such as old libraries or bird reserves, turns quarrel into "
     "delight."},
    {"Gemini and Libra",
     "By the second day the twins and the scales have friends in every cafe, thanks to Venus "
     "charm and Mercury wit. The scales could happily lie on the sand and shop all week, but the "
     "twins keep dragging them to the next undiscovered town. Nobody in this breezy Air pair "
     "ever picks a place for dinner, yet the talk never flags."},
    {"Gemini and Scorpio",
     "Curiosity meets intensity. Where the twins' love of the new overlaps with the scorpion's "
     "taste for danger, a thrilling trip appears: night markets in a far-off port, a guided "
     "snorkel in a jungle cenote, a local who tells the town's secrets. Friction comes when the "
     "twins flit between ideas and the scorpion reads it as shallow interest. Honest talk and a "
     "touch of mystery keep them intrigued."},
    {"Gemini and Sagittarius",
     "As opposite signs, both mutable, the twins and the archer rewrite the route daily. The "
     "archer wants to backpack across a country or cross a pass above the clouds, and the twins "
     "want to chat with every stranger on the way up. Jupiter's optimism meets Mercury's "
     "curiosity, and the plans swell by the hour. They may lose a phone charger and the thread "
     "of the itinerary, but no two travelers have more fun taking the long way around."},
    {"Gemini and Capricorn",
     "Saturn keeps the schedule and Mercury loses it, usually before breakfast. The goat wants a "
     "reliable plan, the classic sights and a guide who knows the dates, and to the twins all of "
     "that sounds rigid. To the goat, the twins seem flighty. A guided tour each morning earns "
     "the twins a free afternoon, and by the end the goat is wandering too."},
    {"Gemini and Aquarius",
     "For the twins and the water bearer, travel is an idea as much as a place. Uranus and "
     "Mercury together produce a flood of plans mixing green causes, sport, culture and "
     "undiscovered corners, from a solar-powered hostel to a chess festival in a mountain town "
     "at the end of the line. These Air signs rarely argue, though both turn cool and detached "
     "when tired. A shared cause, such as a week on a conservation project, deepens the bond."},
    {"Gemini and Pisces",
     "Plans bend easily for two mutable signs, which is lovely and a little risky. Mercury talks "
     "and Neptune dreams, and between them they can drift around a lakeside town for days, "
     "paddling, hiking the high trails and hunting for cafes nobody else has found, while the "
     "train they meant to catch leaves without them. The fish can feel unheard when the twins "
     "chatter on. A little tenderness and a swim together at sunrise keep the mood soft."},
    {"Cancer and Cancer",
     "Two crabs travel like a little family, even when there are only two of them. The Moon "
     "makes them sensitive and nostalgic, so a national monument, or the village one of their "
     "families came from, can move both to tears. A boat trip on a quiet lake or a sheltered "
     "stretch of coast suits them perfectly. Their moods tend to swing in unison, which means an "
     "occasional grumpy day, but they look after each other and come home closer."},
    {"Cancer and Leo",
     "A chartered yacht with a good chef is the rare trip that gives the lion glamour and the "
     "crab a homey cabin on the water. The Sun makes one radiant and proud and the Moon makes "
     "the other shy and reflective, so at the captain's table the lion may hog the spotlight "
     "while the crab slips below deck. In the end, the lion's generosity and the crab's care "
     "leave each feeling treasured."},
    {"Cancer and Virgo",
     "Slow boats and careful notes set the rhythm here. On a river cruise with nature walks on "
     "one bank and a museum of national history on the other, the maiden logs every heron and "
     "the crab watches the water. As an Earth sign and a Water sign, they are practical, kind "
     "and never rushed. The maiden's critiques can sting, though, and the crab's moods baffle "
     "someone so tidy. A word of thanks at bedtime goes a long way."},
    {"Cancer and Libra",
     "Two cardinal signs lead in different ways: the scales by charm, the crab by care. A "
     "seaside town with a working harbor and a smart shopping street gives the crab boats and a "
     "sense of place, and the scales sunshine and boutiques. Moods on one side and indecision on "
     "the other may clash, but Venus and the Moon bring grace to any standoff."},
    {"Cancer and Scorpio",
     "A diving trip to a far-off island, ending with a slow afternoon at its old fort, could "
     "stay with these two for life, since it holds an untamed shore for the scorpion and a "
     "nation's memory for the crab. Few words are needed between two Water signs who understand "
     "each other this well. Emotions run deep, though, and one jealous moment or sulk can cloud "
     "a whole day. Their loyalty is fierce, and the journey becomes a private, tender adventure."},
    {"Cancer and Sagittarius",
     "Jupiter sends the archer roaming while the Moon keeps calling the crab home. Water is "
     "where they meet. The archer goes wild for deep-sea fishing and the crab for anything that "
     "floats, so a fishing charter out of a cozy harbor town keeps both happy. The archer's "
     "bluntness and itchy feet can leave the crab feeling insecure. If the archer checks in "
     "often and the crab dares one mountain hike, these unlikely companions grow a great deal."},
    {"Cancer and Capricorn",
     "Who books the boat, and who reads the museum plaque aloud? As two cardinal signs who each "
     "expect to steer, the crab and the goat should settle that early. A week on a historic "
     "coastline serves them well, with harbor cruises for the Moon-led crab and guided walks "
     "around old forts for Saturn's goat. The goat plans by the hour and the crab by mood, yet "
     "each ends the trip feeling looked after."},
    {"Cancer and Aquarius",
     "The water bearer wants a hike to a wind farm or a night in a stadium abroad; the crab "
     "would rather sail the coast at home and visit a war memorial that means something to the "
     "family. Water and Air rarely share a map, and the crab may sense the water bearer drifting "
     "into ideas just when closeness is wanted. A lake region with a rowing regatta offers sport "
     "and ecology to one, boats and local pride to the other, and a lakeside cabin that brings "
     "them back together."},
    {"Cancer and Pisces",
     "Moods pass between the crab and the fish without a word, which makes long days on the move "
     "unusually easy. Both are Water signs, and their wishes overlap: a clear cove to snorkel, a "
     "high mountain lake, a family boat, a harbor town hung with flags. Trouble comes only when "
     "nobody decides. The cardinal crab should take the wheel and leave supper on deck, slow and "
     "dreamy, to the fish."},
    {"Leo and Leo",
     "Two lions on one trip means two suns in one sky, and both expect the best suite. The "
     "destination is never in doubt: somewhere glamorous, with rooftop bars, a famous opera "
     "house and a beach club where people dress for dinner. Fixed pride on both sides can turn a "
     "small dispute about a restaurant into a standoff, so they do well to take turns holding "
     "court. Once they do, the trip becomes a generous, golden parade of photos, late nights and "
     "compliments traded across candlelit tables."},
    {"Leo and Virgo",
     "The lion books a five-star resort, and the maiden checks its recycling policy and finds a "
     "nature reserve down the road. Fire and Earth keep different tempos, and the maiden's "
     "careful budget can sting a Sun-ruled spender. Yet it is the maiden's research that makes "
     "the lion's grand plans actually work. Ruins explored with an expert guide, then a lavish "
     "dinner: by dessert the lion is asking for the footnotes."},
    {"Leo and Libra",
     "Every photo of these two could go straight onto a magazine cover. Sun-ruled Fire and "
     "Venus-ruled Air flatter each other, and a seaside city with designer boutiques, a chic "
     "promenade and a beach for the afternoons is their natural habitat. They quarrel only about "
     "the shopping: who pays for it, and whose new outfit looks better in the pictures. The "
     "scales have charm enough to smooth it all over."},
    {"Leo and Scorpio",
     "Two iron wills can turn a trip into a contest. The lion wants to be seen at the resort "
     "everyone is talking about; the scorpion would rather vanish into the jungle, dive a "
     "little-known reef with a local dive shop or sleep in an eco-lodge down a dirt road. "
     "Neither gives ground lightly, so the smart choice is an island with a luxury hotel on the "
     "coast and jungle behind it. Once the sparring stops, Pluto's intensity and the Sun's glow "
     "make the nights unforgettable."},
    {"Leo and Sagittarius",
     "The lion and the archer say yes before anyone has finished the question. The lion will "
     "gladly follow the archer on a backpacking trek across a mountain range or a day chasing "
     "marlin on the open sea, provided the trek ends at a grand lodge with a spa. Jupiter makes "
     "the archer restless and blunt, and the lion does not enjoy being told that three suitcases "
     "are two too many. But these two Fire signs laugh loudly and match each other's energy, and "
     "rugged days with polished evenings leave them glowing and plotting the next trip before "
     "they are home."},
    {"Leo and Capricorn",
     "A shared weakness for luxury gives the lion and the goat more common ground than people "
     "expect. The goat comes for the famous landmark and a guided tour, the lion for a "
     "photograph in front of it in something elegant. Saturn counts the costs while the Sun "
     "spends, so money talk can chill the mood. A classic city trip with a grand old hotel "
     "settles things. By the last night, even the goat is ordering dessert."},
    {"Leo and Aquarius",
     "The lion's velvet ropes and tables with a view mean little to the water bearer, who would "
     "rather spend a week on a turtle beach or cheer at an unusual sporting final. These "
     "opposite signs are drawn to and puzzled by each other in equal measure, and since both are "
     "fixed, pride can stall plans for days. Trading days works: a gala evening for the lion, a "
     "bike tour of a car-free island for the water bearer. Back home, their contrasts make the "
     "best stories."},
    {"Leo and Pisces",
     "The fish's idea of a good night is a sleepy mountain village or a lagoon for "
     "paddleboarding, which hardly matches the lion's plan of music until dawn at the liveliest "
     "spot in town. Water can dampen Fire, and the lion's need for an audience may wear out the "
     "Neptune-ruled fish. A lakeside resort with both nightlife and calm coves helps. Above all, "
     "the fish adores the lion's warmth, and the lion loves being adored."},
    {"Virgo and Virgo",
     "Color-coded packing lists and a station reached twenty minutes early: for two maidens this "
     "is bliss, not fuss. They love a slow walking tour of museums, a stay on a certified "
     "eco-farm where they can learn the crop rotation, and local trains that run on time. "
     "Mercury makes them sharp critics, and unless they watch it, every meal turns into a "
     "review. Left to enjoy rather than inspect, they have a calm, clever trip with nothing "
     "forgotten."},
    {"Virgo and Libra",
     "Good manners and a tidy plan matter to both the maiden and the scales, a better start than "
     "most get. Then Earth and Air begin to misread each other: the maiden has mapped a guided "
     "hike through the coastal nature park, and the scales cannot settle on a cafe. A "
     "Mediterranean town with old churches, a morning market, boutiques and a sheltered bay of "
     "white sand is the answer, provided the maiden picks the cafe."},
    {"Virgo and Scorpio",
     "Ecological tours delight both, so a rainforest reserve or a coral research station wins "
     "them over at once. The scorpion pushes for something bolder, a night dive or a river far "
     "from any road, and the careful maiden checks the operator's safety record twice. Earth "
     "steadies Water here: the scorpion leans on the maiden's preparation. Their talks run deep, "
     "their arguments are few, and their notebook fills with birds, orchids and tracks of "
     "animals they never quite saw."},
    {"Virgo and Sagittarius",
     "Both signs are mutable and adapt well on the road, but in very different ways. The archer "
     "would happily shoulder a backpack and cross a country with no fixed route, sleeping "
     "wherever evening falls, which is exactly what keeps the maiden awake at night. To "
     "Mercury's meticulous planner, Jupiter's optimism can look like carelessness. A "
     "long-distance trail with huts booked ahead, a few guided cultural stops and room for a "
     "detour or two of the archer's choosing keeps the peace."},
    {"Virgo and Capricorn",
     "Tickets are printed and bags weighed the night before: when Earth meets Earth, the journey "
     "runs like clockwork. The goat picks a city famous for its universities and museums, and "
     "the maiden adds a botanical garden and a green tour outside town. The one debate is "
     "whether a night in a luxury hotel has been earned, with Saturn saying yes and Mercury "
     "asking to see the receipt. Mostly, though, each is quietly delighted to travel with "
     "someone just as sensible."},
    {"Virgo and Aquarius",
     "On paper this is an odd match, yet the maiden and the water bearer share one great "
     "passion: travel that does the planet some good. In a wildlife reserve, a carbon-neutral "
     "lodge or a volunteer week planting trees, they will work side by side for hours. The water "
     "bearer also longs for a marathon abroad or a cycling race, which sets the maiden grumbling "
     "about the crowds. Fixed Air can be stubborn about ideas and mutable Earth can nitpick the "
     "details, but with a shared cause and a tidy itinerary they travel thoughtfully and "
     "surprisingly easily."},
    {"Virgo and Pisces",
     "The maiden and the fish are zodiac opposites, and it shows: one plans, the other drifts. "
     "The fish dreams of kayaking and snorkeling in a clear bay, or of a mountain retreat, and "
     "is handed the maiden's cultural tour of churches and libraries ending at an eco-lodge. "
     "When plans dissolve, the fish may feel criticized and the maiden ignored. Accepted, the "
     "difference becomes a gift: the maiden keeps them safe, the fish keeps the wonder alive, "
     "and both come home softer."},
    {"Libra and Libra",
     "Two sets of scales can spend an entire evening politely deciding where to go, each too "
     "gracious to insist. Once they choose, it is usually a beach town with a famous shopping "
     "street nearby, and the trip turns out charming, sociable and pretty as a postcard. "
     "Cardinal signs like to lead, but these two dislike conflict more, so any tension hides "
     "behind smiles. With Venus as their ruler, they bond over beautiful hotels, long lunches "
     "and new clothes. What they need most is someone to make the final call on the menu."},
    {"Libra and Scorpio",
     "A beach full of light and a lively market make the scales happy. The scorpion is after "
     "something darker: caves, jungle and a place that keeps its secrets. Air and Water move "
     "differently, and Libra's easy friendliness with strangers can stir the scorpion's "
     "jealousy. Even so, Venus and Pluto share a taste for beauty with an edge. On an island in "
     "the tropics with a smart resort and a guided dive on the outer reef, they find sunsets "
     "worth remembering for years."},
    {"Libra and Sagittarius",
     "A coastal town with charter boats at the pier, a long beach and a busy market lets them go "
     "their own ways each morning and meet every evening over grilled fish. The archer heads out "
     "for deep-sea fishing or a hike into the hills; the scales claim a lounge chair on the "
     "sand, then browse the boutiques. Jupiter's bluntness can ruffle Libra's sense of grace, "
     "but both love people, and Libra's Air feeds the archer's Fire, making them cheerful, "
     "curious companions."},
    {"Libra and Capricorn",
     "Quality is the common language of the scales and the goat, if with different accents. "
     "Saturn's goat likes a famous landmark, an hour of expert history and a reliable luxury "
     "hotel, none of which tempts Venus's scales like warm sand and an arcade of shops. As "
     "cardinal signs used to setting the course, they turn style into a battleground, trading "
     "words like \"stiff\" and \"frivolous\". A refined capital on the sea, with galleries, "
     "designer stores and a good guide, ends the argument."},
    {"Libra and Aquarius",
     "Light luggage and lighter moods carry the scales and the water bearer from the airport to "
     "the hotel without a pause in the talk. The water bearer circles an eco-village and a big "
     "match in the national stadium, and the scales add a beach and the old bazaar. These Air "
     "signs argue only mildly, over money and how many new friends to invite to dinner. Uranus "
     "makes the water bearer unpredictable, which the scales find more exciting than annoying. "
     "Between cafes, matches and markets, they never run out of things to say."},
    {"Libra and Pisces",
     "The scales and the fish want a trip that looks like a painting, and Venus and Neptune, "
     "their rulers, usually see that they get one. Libra paints in sunlit sand and little shops "
     "full of linen and silver, leaving a corner for the mountain lake or surfing lesson Pisces "
     "has in mind. Neither enjoys making decisions, and the plan may still be open on the "
     "morning of departure. If someone books early, though, they share an unhurried trip full of "
     "art, music and talk by the water that lasts past midnight."},
    {"Scorpio and Scorpio",
     "In a dugout canoe, two scorpions will ask their guide to steer for the least-mapped bend "
     "of the river. As certified divers they add wreck dives to hidden temples and a week deep "
     "in the rainforest, and neither asks for a beach chair. They understand each other's "
     "silences, but with fixed Water on both sides, a grudge over a missed ferry can outlast the "
     "crossing. When trust runs high, no pair explores more boldly, and the secrets they uncover "
     "bind them closer."},
    {"Scorpio and Sagittarius",
     "Depth is what the scorpion travels for, and distance is what drives the archer: a reef "
     "dive in faraway waters for one, a cross-country trek or a deep-sea fishing boat at dawn "
     "for the other, rods bent and spray flying. The archer's blunt honesty and love of freedom "
     "can unsettle the scorpion, whom Pluto makes private and intense. Both crave adventure, "
     "though, and a rugged expedition through the backcountry, camping under strange stars, "
     "shows each the other's courage at its best."},
    {"Scorpio and Capricorn",
     "Noisy crowds hold no appeal for the scorpion and the goat, though the goat insists on "
     "seeing the famous sights once. This is a steady, private Water and Earth pair. The goat "
     "takes charge of the educational side: a tour of an ancient city, a museum with a scholarly "
     "guide, and a first-class hotel to retire to each night. The scorpion supplies the wild "
     "side, a rainforest trek or a diving trip in faraway waters. Each is strong-willed, and "
     "Saturn's caution may collide with the scorpion's thirst for risk. Yet they trust each "
     "other deeply, and the trip usually ends with plans for a longer one."},
    {"Scorpio and Aquarius",
     "Fixed Water meets fixed Air, and once either has decided, neither moves easily. Each "
     "arrives with a plan and defends it with conviction: a secluded hideaway for one, an "
     "eco-project or a big sporting weekend for the other. Uranus prizes freedom and Pluto "
     "prizes closeness, so how much time to spend together can become a tug-of-war. Yet they "
     "share a love of ecological travel, and a nature reserve far from the roads, with wildlife "
     "tracking until dusk and long, strange talks after dark, can turn a difficult match into a "
     "fascinating one."},
    {"Scorpio and Pisces",
     "Almost by instinct, the scorpion and the fish fall into step, traveling inside a private "
     "world of their own. A tropical island with volcanic peaks to walk and warm reefs to "
     "explore comes close to perfect, giving the fish mountain air and water to play in and the "
     "scorpion a jagged coast and a taste of adventure. The scorpion leads, sometimes too "
     "firmly, and the fish may slip away rather than argue. With patience on both sides, this "
     "becomes one of the most tender journeys two Water signs can share, full of snorkeling, "
     "sunsets and long talks."},
    {"Sagittarius and Sagittarius",
     "Two archers are rarely in one place for long. Without so much as a glance at a calendar, "
     "they sign up for a mountain trek, a deep-sea fishing trip and a month of cross-country "
     "backpacking, then ask what else is on offer. Jupiter makes them both generous and "
     "optimistic, so the budget tends to vanish early and nobody minds very much. The real risk "
     "is that each sets off on a separate adventure without saying where. Agreed meeting points "
     "and a daily check-in keep them safe and together, and a common sense of humor turns missed "
     "buses and leaking tents into favorite stories."},
    {"Sagittarius and Capricorn",
     "The archer and the goat sit side by side on the zodiac wheel, yet they see travel very "
     "differently. Jupiter's archer longs to wander with a backpack, climb a peak and fish the "
     "open sea, which looks careless to Saturn's goat, who prefers a well-known destination, a "
     "solid plan and a comfortable hotel every night. The archer, in turn, finds the goat far "
     "too serious. A mountain trip can unite them: the goat climbs at a steady pace, the archer "
     "scouts the trail and waits at each junction, and they reach the summit together. A "
     "monastery library on the way down brings real harmony."},
    {"Sagittarius and Aquarius",
     "Freedom and originality run through everything the archer and the water bearer do. The "
     "water bearer enters a cycling race or joins a reforestation week abroad, and the archer "
     "promptly adds a backpacking leg across the nearest border. Both need plenty of space, "
     "which keeps this lively Fire and Air pair at peace, though Uranus's stubborn ideas can "
     "clash with Jupiter's cheerful certainty. A flexible route, a string of unusual lodgings "
     "and a game or two in a foreign stadium make the kind of trip their friends envy."},
    {"Sagittarius and Pisces",
     "Jupiter rules the archer and co-rules the fish, and the two have the same generous, "
     "wandering spirit. They could spend a summer in the mountains, the archer walking the "
     "ridges while the fish lingers by the lakes, or a week at sea, one casting for tuna and the "
     "other snorkeling in a sheltered cove once the boat drops anchor. Both are mutable and "
     "easygoing, but Fire and Water move at different speeds, and the fish may be swept along by "
     "the archer's restless pace. A few slow days, perhaps at a hut above a mountain lake, make "
     "the journey dreamy and almost spiritual."},
    {"Capricorn and Capricorn",
     "A map given to two goats comes back annotated, budgeted and color-tabbed. They love "
     "educational trips, famous sights and a touch of luxury, so a cultural capital with serious "
     "museums, an old university and an excellent hotel suits them perfectly. Saturn makes them "
     "cautious and hardworking, and they may forget to rest, spending far too long answering "
     "work emails from the lobby. Once they let themselves relax, perhaps over a long dinner "
     "with no agenda, their shared respect for tradition and quality makes the whole trip worth "
     "every penny."},
    {"Capricorn and Aquarius",
     "Rules are the sticking point between these two, since the goat follows them and the water "
     "bearer questions them on principle. A long line for a famous view only sharpens the "
     "debate. Saturn rules the goat and shares the rule of the water bearer, though, which gives "
     "them more understanding than their elements, Earth and Air, would suggest. A modern city "
     "with a long history, a green district and a stadium lit for a night game is where the "
     "goat's love of celebrated sights meets the water bearer's appetite for green projects and "
     "sport."},
    {"Capricorn and Pisces",
     "Earth gives the fish a shore to come back to, and Water softens the goat's hard edges. "
     "Where the fish pictures mountain walks and a paddle on cold water, the goat plans museum "
     "visits and a night or two of luxury. An alpine lake town with a stately old hotel, a small "
     "museum and kayaks for rent on the shore offers a week of simple pleasures. The goat can "
     "seem strict and the fish vague, yet each lends the other what is missing."},
    {"Aquarius and Aquarius",
     "Nobody else would dream up the trip two water bearers plan: a solar-powered village, a "
     "little-known sports tournament and a nature reserve reachable only by bicycle. They love "
     "freedom and ideas and need plenty of both. As fixed signs, each may cling to a private "
     "plan, and conversations can turn into debates. They do understand each other's need for "
     "independence, though, and exploring separately by day and comparing discoveries by night "
     "feels just right. Fellow travelers may find them odd, and they take that as a compliment."},
    {"Aquarius and Pisces",
     "One thinks and the other feels, and nothing about a trip with the water bearer and the "
     "fish is likely to be ordinary. Uranus and Neptune both lean toward the unusual, so the "
     "plan soon holds a wind farm, a bike race, misty ridges and a wetsuit. Air can seem cool to "
     "the sensitive fish, and the fish's moods can puzzle the water bearer. Both are idealists, "
     "though, and open to almost anything, so a wild coastal park with surf lessons, trails "
     "along the cliffs and a marine conservation project becomes common ground they return to."},
    {"Pisces and Pisces",
     "Two fish let the trip drift along like a current: clear seas, easy mountain paths and "
     "nobody checking the time. Neptune gives them boundless imagination and little interest in "
     "planning, so a missed train or a passport left in a drawer is likely. They forgive easily, "
     "though, and a week of diving off a little island, or of hiding away in a wooden chalet "
     "above the snowline, becomes a shared dream, soft, spontaneous and full of beauty."},
}};

std::optional<int> findPairRow(std::string_view sign1, std::string_view sign2) {
    const std::string title = std::string(sign1) + " and " + std::string(sign2);
    const std::string reversed = std::string(sign2) + " and " + std::string(sign1);
    for (int r = 0; r < static_cast<int>(PairTable.size()); ++r) {
        if (PairTable[r].Name == reversed || PairTable[r].Name == title)
            return r;
    }
    return std::nullopt;
}

} // namespace quenlow
